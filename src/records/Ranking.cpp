#include "Ranking.h"

#include <algorithm>

namespace vostral {

namespace {

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

bool IsBetter(const THiScore& record, int table, int row, std::int32_t point,
              std::int32_t seconds) {
    if (table == 0) return record.Point[0][Index(row)] > point;
    return record.Time[1][Index(row)] < seconds;
}

// A name moves with its NUL; the bytes behind it stay as they were. A damaged name without
// a NUL moves whole.
void CopyName(const std::array<char, THiScore::NameBytes>& from,
              std::array<char, THiScore::NameBytes>& to) {
    const auto end = std::find(from.begin(), from.end(), '\0');
    std::copy(from.begin(), end == from.end() ? end : end + 1, to.begin());
}

} // namespace

int PlaceRun(THiScore& record, int table, std::int32_t point, std::int32_t seconds) {
    const std::size_t m = Index(table);
    int place = THiScore::Rows;
    while (place > 0) {
        const int above = place - 1;
        if (IsBetter(record, table, above, point, seconds)) break;
        if (place < THiScore::Rows) {
            const std::size_t from = Index(above);
            const std::size_t to = Index(place);
            record.Point[m][to] = record.Point[m][from];
            record.Date[m][to] = record.Date[m][from];
            record.Time[m][to] = record.Time[m][from];
            CopyName(record.Name[m][from], record.Name[m][to]);
            record.FullName[m][to] = record.FullName[m][from];
            record.Unsaved[m][to] = record.Unsaved[m][from];
            record.Assisted[m][to] = record.Assisted[m][from];
        }
        place = above;
    }
    return place;
}

void WriteRow(THiScore& record, int table, int place, std::int32_t point, double date,
              std::int32_t seconds) {
    const std::size_t m = Index(table);
    const std::size_t r = Index(place);
    record.Point[m][r] = point;
    record.Date[m][r] = date;
    record.Time[m][r] = seconds;
    // The row's full name is the new run's, given with its name; not the one that moved down.
    record.FullName[m][r][0] = '\0';
    record.Unsaved[m][r] = true;
    record.Assisted[m][r] = false; // the new run's mark is given with its name
}

} // namespace vostral
