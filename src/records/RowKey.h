// A table row as the store's side values name it ("ScoreNames", "ScoreAssists"): its table,
// score, date, seconds and name field's text. What a side value keeps for a row is given back
// only to a row that still has all five, so that a record that an older version or another
// program rewrote reads as it did before.
#pragma once

#include "HiScore.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vostral {

struct TRowKey {
    std::size_t Table = 0;
    std::int32_t Point = 0;
    std::uint64_t DateBits = 0;
    std::int32_t Time = 0;
    std::string_view Name;
};

// The stored form: the table (one byte), score (int32), date (double), seconds (int32), all
// little-endian, and the name field's text (a length byte, 0 to 20, and its bytes).
inline constexpr std::size_t MaxRowKeyBytes = 1 + 4 + 8 + 4 + 1 + THiScore::NameBytes;

// Writes the key of row of table at out; returns how many bytes it takes.
std::size_t PutRowKey(const THiScore& record, int table, int row, std::span<std::uint8_t> out);

// Reads a stored value byte by byte; a read past its end or Fail marks it damaged, and every
// later read gives nothing.
class TByteCursor {
public:
    explicit TByteCursor(std::span<const std::uint8_t> bytes) : Bytes(bytes) {}
    bool AtEnd() const { return Position == Bytes.size(); }
    bool Good() const { return !Damaged; }
    std::span<const std::uint8_t> Take(std::size_t count);
    std::uint8_t Byte() {
        const auto b = Take(1);
        return b.empty() ? 0 : b[0];
    }
    void Fail() { Damaged = true; }

private:
    std::span<const std::uint8_t> Bytes;
    std::size_t Position = 0;
    bool Damaged = false;
};

std::string_view TextOf(std::span<const std::uint8_t> bytes);

// A key as PutRowKey wrote it; a table that is not 0 or 1 or a name longer than its field
// marks in damaged.
TRowKey ReadRowKey(TByteCursor& in);

bool RowKeyMatches(const TRowKey& key, const THiScore& record, std::size_t table, std::size_t row);

} // namespace vostral
