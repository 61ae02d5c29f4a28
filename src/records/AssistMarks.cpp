/*
 * Packs the marks of assisted rows into bytes and puts them back on a record, finding each row by
 * its key and not by its position, so the rows must be in place before AttachAssistMarks runs.
 */
#include "AssistMarks.h"

namespace vostral {

std::size_t EncodeAssistMarks(const THiScore& record, TAssistMarksImage& image) {
    std::size_t length = 0;
    image[length++] = TAssistMarksFormat::Version;
    for (int m = 0; m < THiScore::Tables; ++m)
        for (int r = 0; r < THiScore::Rows; ++r)
            if (record.Assisted[static_cast<std::size_t>(m)][static_cast<std::size_t>(r)])
                length += PutRowKey(record, m, r, std::span(image).subspan(length));
    return length;
}

bool AttachAssistMarks(THiScore& record, std::span<const std::uint8_t> stored) {
    record.Assisted = {};
    // The first pass only checks, so damage near the end is found before any row is marked. A
    // sound key that matches no row is passed over and the result is still true.
    TByteCursor check(stored);
    if (check.Byte() != TAssistMarksFormat::Version) return false;
    while (check.Good() && !check.AtEnd())
        ReadRowKey(check);
    if (!check.Good()) return false;

    TByteCursor in(stored);
    in.Byte();
    while (!in.AtEnd()) {
        const TRowKey key = ReadRowKey(in);
        // Two rows alike both carry their own key: each key marks one row.
        for (std::size_t r = 0; r < THiScore::Rows; ++r) {
            if (RowKeyMatches(key, record, key.Table, r) && !record.Assisted[key.Table][r]) {
                record.Assisted[key.Table][r] = true;
                break;
            }
        }
    }
    return true;
}

} // namespace vostral
