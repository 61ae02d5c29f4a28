#include "HiScoreTable.h"

#include "FullNames.h"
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
        // The name as it was typed where the record knows it, else the name field's.
        const std::string_view fullName = FullNameOf(record, static_cast<int>(m), r);
        std::array<char, TShiftJisCodec::MaxNameUtf8> name{};
        text.Append(fullName.empty()
                        ? std::string_view(name.data(), codec.DecodeName(record.Name[m][row], name))
                        : fullName);
        text.Append("\n");
    }
    return text;
}

} // namespace vostral
