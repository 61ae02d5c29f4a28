// The high-score record: the highest unlocked stage and the two top-ten tables, normal mode
// (m = 0, ranked by score) and stage mode (m = 1, ranked by time). Rows r run from 0 (first
// place) to 9. Beside them the day's game's own table, kept as a value of its own.
#pragma once

#include "DailyTable.h"

#include <array>
#include <cstdint>

namespace vostral {

struct THiScore {
    static constexpr int Tables = 2;
    static constexpr int Rows = 10;
    static constexpr int NameBytes = 20;

    template <typename T>
    using TColumn = std::array<std::array<T, Rows>, Tables>;

    std::int32_t MaxStage = 0;
    TColumn<std::int32_t> Point{};
    TColumn<double> Date{};       // days since 1899-12-30 00:00 local time
    TColumn<std::int32_t> Time{}; // whole seconds
    // Shift-JIS (code page 932) text ended by a NUL; the bytes after it mean nothing.
    TColumn<std::array<char, NameBytes>> Name{};
    // The results of the last days' day's games (not part of the 724 bytes).
    TDailyTable Daily{};
};

// The record of a first start: stage 1 unlocked, both tables with made-up rows, no day's game.
void ClearHiScore(THiScore& record);

} // namespace vostral
