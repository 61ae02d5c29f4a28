// The high-score record: the highest unlocked stage and the two top-ten tables, normal mode
// (m = 0, ranked by score) and stage mode (m = 1, ranked by time). Rows r run from 0 (first
// place) to 9. Beside them the day's game's own table, kept as a value of its own.
#pragma once

#include "DailyTable.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vostral {

struct THiScore {
    static constexpr int Tables = 2;
    static constexpr int Rows = 10;
    static constexpr int NameBytes = 20;
    // A full name of up to 95 bytes of UTF-8 and its NUL: 31 kana or kanji, 23 emoji.
    static constexpr int FullNameBytes = 96;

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
    // The name as the player typed it, in UTF-8 ended by a NUL, or empty when the record does
    // not know it (a row of an older file, of another program, or made up). It is no part of
    // the 724 bytes: the store keeps it beside them (FullNames.h).
    TColumn<std::array<char, FullNameBytes>> FullName{};
    // Whether the row is a run entered into this record that no save has written to the store
    // yet. Its place was announced to the player, so a merge keeps it above a stored row of the
    // same result, whatever the dates say (MergeHiScores). Neither stored nor part of the bytes.
    TColumn<bool> Unsaved{};
    // Whether the row's run was played with an assist on; no part of the 724 bytes: the store
    // keeps the marks beside them (AssistMarks.h).
    TColumn<bool> Assisted{};
};

// The name field's text: up to its NUL, or all twenty bytes of a damaged field without one.
std::string_view StoredName(const std::array<char, THiScore::NameBytes>& field);

// Once the store holds the record, none of its rows is unsaved any more.
void MarkSaved(THiScore& record);

// The record of a first start: stage 1 unlocked, both tables with made-up rows, no day's game.
void ClearHiScore(THiScore& record);

// Whether row of table is one of a first start's made-up rows (its name "なし" as a first start
// wrote it, and its date), wherever later rows pushed it: its name is shown in the language
// shown, while the record keeps the bytes as they are.
bool IsDefaultRow(const THiScore& record, int table, int row);

} // namespace vostral
