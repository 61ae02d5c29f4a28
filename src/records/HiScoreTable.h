// The text of a high-score table as its message box shows it: a title, and ten lines of
// place, score, seconds, date and name. Built in a fixed buffer, so showing a table during a
// game touches no heap.
#pragma once

#include "HiScore.h"
#include "ShiftJisCodec.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace vostral {

class THiScoreTableText {
public:
    // The longest line: "第10位：\t", two numbers of 11 characters with "点\t" and "秒\t",
    // the date, three blanks, the longest name (a full one or the name field's) and the line
    // feed.
    static constexpr std::size_t MaxName =
        std::max<std::size_t>(TShiftJisCodec::MaxNameUtf8, THiScore::FullNameBytes - 1);
    static constexpr std::size_t MaxLine = 12 + 11 + 4 + 11 + 4 + 8 + 3 + MaxName + 1;
    static constexpr std::size_t Capacity = THiScore::Rows * MaxLine;

    void Append(std::string_view text);
    void Append(std::int64_t number);
    std::string_view View() const { return {Buffer.data(), Length}; }

private:
    std::array<char, Capacity> Buffer{};
    std::size_t Length = 0;
};

// "ハイスコア（通常モード）" for table 0, "ハイスコア（ステージモード）" for any other.
std::string_view HiScoreTableTitle(int mode);

// The ten lines of table mode: 0 the normal-mode table, any other the stage-mode table.
THiScoreTableText FormatHiScoreTable(const THiScore& record, int mode, TShiftJisCodec& codec);

} // namespace vostral
