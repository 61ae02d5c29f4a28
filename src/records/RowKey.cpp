/*
 * Writes, reads and compares the key that ties a side value's entry to a table row. PutRowKey and
 * ReadRowKey must keep the same field order and widths. Reading reports damage only through the
 * cursor, so a key counts only while Good() holds.
 */
#include "RowKey.h"

#include "LittleEndian.h"

#include <algorithm>

namespace vostral {

std::size_t PutRowKey(const THiScore& record, int table, int row, std::span<std::uint8_t> out) {
    const auto m = static_cast<std::size_t>(table);
    const auto r = static_cast<std::size_t>(row);
    const std::string_view name = StoredName(record.Name[m][r]);
    out[0] = static_cast<std::uint8_t>(m);
    PutInt32(out, 1, record.Point[m][r]);
    PutDouble(out, 5, record.Date[m][r]);
    PutInt32(out, 13, record.Time[m][r]);
    // A field without a NUL gives 20, making the longest key 18 + 20 = 38 bytes; out needs that
    // room.
    out[17] = static_cast<std::uint8_t>(name.size());
    std::copy(name.begin(), name.end(), out.begin() + 18);
    return 18 + name.size();
}

std::span<const std::uint8_t> TByteCursor::Take(std::size_t count) {
    // Position never passes the end, so this subtraction cannot wrap.
    if (Damaged || Bytes.size() - Position < count) {
        Damaged = true;
        return {};
    }
    const auto taken = Bytes.subspan(Position, count);
    Position += count;
    return taken;
}

std::string_view TextOf(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TRowKey ReadRowKey(TByteCursor& in) {
    TRowKey key;
    key.Table = in.Byte();
    if (key.Table >= THiScore::Tables) in.Fail();
    const auto numbers = in.Take(16);
    if (!numbers.empty()) {
        key.Point = GetInt32(numbers, 0);
        key.DateBits = DoubleBits(GetDouble(numbers, 4));
        key.Time = GetInt32(numbers, 12);
    }
    const std::size_t nameLength = in.Byte();
    if (nameLength > THiScore::NameBytes) in.Fail();
    // The name is a view into the stored bytes, which must outlive the key.
    key.Name = TextOf(in.Take(nameLength));
    return key;
}

bool RowKeyMatches(const TRowKey& key, const THiScore& record, std::size_t table, std::size_t row) {
    // Comparing bits lets a NaN date match itself.
    return key.Table == table && key.Point == record.Point[table][row] &&
           key.DateBits == DoubleBits(record.Date[table][row]) &&
           key.Time == record.Time[table][row] && key.Name == StoredName(record.Name[table][row]);
}

} // namespace vostral
