// The mark of a table row whose run was played with an assist on (what will happen drawn on
// the board: the landing place, the moves, the promotion lines), so that the tables stay
// comparable. The 724 bytes have no room for it: the store keeps the marks in a value of their
// own beside them, "ScoreAssists", each naming its row as the full names do (RowKey.h), and a
// mark is given back only to a row that still matches it.
#pragma once

#include "HiScore.h"
#include "RowKey.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vostral {

// The stored form of the marks: a version byte, then the key of every marked row.
struct TAssistMarksFormat {
    static constexpr std::uint8_t Version = 1;
    static constexpr std::size_t MaxBytes = 1 + THiScore::Tables * THiScore::Rows * MaxRowKeyBytes;
};
using TAssistMarksImage = std::array<std::uint8_t, TAssistMarksFormat::MaxBytes>;

// Writes the record's marks into image; returns how many bytes they take (1 with none).
std::size_t EncodeAssistMarks(const THiScore& record, TAssistMarksImage& image);

// Marks each row of record that a stored key matches; every other row is unmarked. A value
// that is damaged anywhere (another version, cut short, a table that is not 0 or 1, a name
// longer than its field) marks nothing; returns false then.
bool AttachAssistMarks(THiScore& record, std::span<const std::uint8_t> stored);

} // namespace vostral
