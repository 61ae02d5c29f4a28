#include "HiScore.h"

#include <algorithm>

namespace vostral {

namespace {

// A first start's rows: "なし" ("none") in code page 932, with its NUL, at 2000-01-01 00:00.
constexpr std::array<char, 5> NoName{'\x82', '\xC8', '\x82', '\xB5', '\0'};
constexpr double Year2000 = 36526.0;

} // namespace

void ClearHiScore(THiScore& record) {
    record.MaxStage = 1;
    record.Daily = TDailyTable{};
    for (int m = 0; m < THiScore::Tables; ++m) {
        for (int r = 0; r < THiScore::Rows; ++r) {
            const auto table = static_cast<std::size_t>(m);
            const auto row = static_cast<std::size_t>(r);
            record.Point[table][row] = 10000 - 1000 * r;
            record.Time[table][row] = 1000 + 1000 * r;
            record.Date[table][row] = Year2000;
            // Only the five bytes are written; the rest of the field keeps what it held.
            for (std::size_t i = 0; i < NoName.size(); ++i)
                record.Name[table][row][i] = NoName[i];
            record.FullName[table][row][0] = '\0';
            record.Assisted[table][row] = false;
        }
    }
    MarkSaved(record);
}

void MarkSaved(THiScore& record) {
    record.Unsaved = {};
}

bool IsDefaultRow(const THiScore& record, int table, int row) {
    const auto m = static_cast<std::size_t>(table);
    const auto r = static_cast<std::size_t>(row);
    return record.Date[m][r] == Year2000 && record.FullName[m][r][0] == '\0' &&
           std::equal(NoName.begin(), NoName.end(), record.Name[m][r].begin());
}

std::string_view StoredName(const std::array<char, THiScore::NameBytes>& field) {
    const auto end = std::find(field.begin(), field.end(), '\0');
    return {field.data(), static_cast<std::size_t>(end - field.begin())};
}

} // namespace vostral
