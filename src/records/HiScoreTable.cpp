#include "HiScoreTable.h"

#include "OleDate.h"

#include <algorithm>
#include <charconv>

namespace vostral {

void THiScoreTableText::Append(std::string_view text) {
    const std::size_t n = std::min(text.size(), Capacity - Length);
    std::copy_n(text.data(), n, Buffer.data() + Length);
    Length += n;
}

void THiScoreTableText::Append(std::int64_t number) {
    std::array<char, 24> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    if (error == std::errc{})
        Append(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

std::string_view HiScoreTableTitle(int mode) {
    return mode != 0 ? "ハイスコア（ステージモード）" : "ハイスコア（通常モード）";
}

THiScoreTableText FormatHiScoreTable(const THiScore& record, int mode, TShiftJisCodec& codec) {
    const std::size_t m = mode != 0 ? 1 : 0;
    THiScoreTableText text;
    for (int r = 0; r < THiScore::Rows; ++r) {
        const auto row = static_cast<std::size_t>(r);
        text.Append("第");
        text.Append(r + 1);
        text.Append("位：\t");
        text.Append(record.Point[m][row]);
        text.Append("点\t");
        text.Append(record.Time[m][row]);
        text.Append("秒\t");
        const TShortDate date = FormatShortDate(record.Date[m][row]);
        text.Append(std::string_view(date.data(), date.size()));
        text.Append("   ");
        std::array<char, TShiftJisCodec::MaxNameUtf8> name{};
        text.Append(std::string_view(name.data(), codec.DecodeName(record.Name[m][row], name)));
        text.Append("\n");
    }
    return text;
}

std::string_view DailyTableTitle() {
    static_assert(TDailyTable::Days == 7, "the title says how many days the table keeps");
    return "今日のゲーム（最近の7日）";
}

THiScoreTableText FormatDailyTable(const TDailyTable& table) {
    THiScoreTableText text;
    if (table.Count == 0) text.Append("まだ記録がありません\n");
    for (int i = 0; i < table.Count; ++i) {
        const TDailyResult& row = table.Rows[static_cast<std::size_t>(i)];
        const TShortDate date = FormatShortDate(OleDateOfUtcDay(row.Day));
        text.Append(std::string_view(date.data(), date.size()));
        text.Append("\t");
        text.Append(row.Point);
        text.Append("点\t");
        text.Append(row.Time);
        text.Append("秒\n");
    }
    return text;
}

} // namespace vostral
