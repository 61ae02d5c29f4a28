/*
 * Copies one table of the record into display rows, turning dates into calendar days and names
 * into UTF-8, so that the result holds no view into the record.
 */
#include "HiScoreTable.h"

#include "FullNames.h"

#include <algorithm>

namespace vostral {

THiScoreTableRows ReadHiScoreTable(const THiScore& record, int mode, TShiftJisCodec& codec) {
    const std::size_t m = mode != 0 ? 1 : 0;
    THiScoreTableRows rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        THiScoreTableRow& row = rows[r];
        row.Point = record.Point[m][r];
        row.Seconds = record.Time[m][r];
        row.Date = CalendarDateOf(record.Date[m][r]);
        row.Default = IsDefaultRow(record, static_cast<int>(m), static_cast<int>(r));
        row.Assisted = record.Assisted[m][r];
        const std::string_view fullName =
            FullNameOf(record, static_cast<int>(m), static_cast<int>(r));
        // Only a row without a full name has its code page 932 field decoded.
        if (fullName.empty()) {
            std::array<char, TShiftJisCodec::MaxNameUtf8> name{};
            row.NameLength = codec.DecodeName(record.Name[m][r], name);
            std::copy_n(name.data(), row.NameLength, row.Name.data());
        } else {
            // Name has room for at least 95 bytes; no NUL is added, so NameLength alone marks the
            // end.
            row.NameLength = std::min(fullName.size(), row.Name.size());
            std::copy_n(fullName.data(), row.NameLength, row.Name.data());
        }
    }
    return rows;
}

} // namespace vostral
