#include "HiScoreTable.h"

namespace vostral {

THiScoreTableRows ReadHiScoreTable(const THiScore& record, int mode, TShiftJisCodec& codec) {
    const std::size_t m = mode != 0 ? 1 : 0;
    THiScoreTableRows rows;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        THiScoreTableRow& row = rows[r];
        row.Point = record.Point[m][r];
        row.Seconds = record.Time[m][r];
        row.Date = FormatShortDate(record.Date[m][r]);
        row.NameLength = codec.DecodeName(record.Name[m][r], row.Name);
    }
    return rows;
}

} // namespace vostral
