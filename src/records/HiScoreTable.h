// The rows of a high-score table as its message box shows them: place, score, seconds, date
// and name, read out of the record into fixed arrays, so that showing a table during a game
// touches no heap. The words around them are the catalogue's (src/texts).
#pragma once

#include "HiScore.h"
#include "OleDate.h"
#include "ShiftJisCodec.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vostral {

struct THiScoreTableRow {
    std::int32_t Point = 0;
    std::int32_t Seconds = 0;
    std::optional<TCalendarDate> Date; // none for a damaged record's date
    // The name as it was typed where the record knows it, else the name field's; UTF-8.
    static constexpr std::size_t MaxName =
        std::max<std::size_t>(TShiftJisCodec::MaxNameUtf8, THiScore::FullNameBytes - 1);
    std::array<char, MaxName> Name{};
    std::size_t NameLength = 0;
    // A first start's made-up row (IsDefaultRow): its name is the catalogue's, in the language
    // shown (ShownRowName in src/texts), not the bytes' "なし".
    bool Default = false;
    // The run was played with an assist on: the table marks the row so (AssistMarks.h).
    bool Assisted = false;

    std::string_view NameView() const { return {Name.data(), NameLength}; }
};

using THiScoreTableRows = std::array<THiScoreTableRow, THiScore::Rows>;

// The tables a front end can ask to see (TCommand::HiScore's argument).
enum THiScoreTableKind : int { htNormal = 0, htStage = 1, htDaily = 2 };

// The ten rows of table mode: 0 the normal-mode table, any other the stage-mode table.
THiScoreTableRows ReadHiScoreTable(const THiScore& record, int mode, TShiftJisCodec& codec);

} // namespace vostral
