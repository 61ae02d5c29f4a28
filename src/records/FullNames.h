// The players' names in full. A row's name field holds code page 932, which has no "ë", "Ł" or
// "М"; the record keeps each name as it was typed beside it (THiScore::FullName), and the store
// keeps those names in a value of their own beside the 724 bytes. Each stored name carries its
// row's score, seconds, date and code page 932 name, and is given back only to a row that still
// has all four: a record that an older version or another program rewrote reads as it did
// before, its rows showing their code page 932 names.
#pragma once

#include "HiScore.h"
#include "RowKey.h"
#include "ShiftJisCodec.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vostral {

// Keeps text (UTF-8) as the full name of a row whose name field was just written from it,
// cleaned as the name field takes it: a NUL ends it, control characters are left out and
// bytes that are not UTF-8 become "?"; it is cut before the first character that would not
// fit in THiScore::FullNameBytes - 1 bytes. A name that the field holds whole is not kept
// twice: the row's full name stays empty, and the store's file as an older version wrote it.
void KeepFullName(THiScore& record, int table, int row, std::string_view text,
                  TShiftJisCodec& codec);

// The full name of a row, empty when the record does not know it.
std::string_view FullNameOf(const THiScore& record, int table, int row);

// The stored form of the full names: a version byte, then for every row that knows its full
// name: its table (one byte), score (int32), date (double), seconds (int32), all
// little-endian, the name field's text (a length byte, 0 to 20, and its bytes) and the full
// name (a length byte, 1 to 95, and its UTF-8).
struct TFullNamesFormat {
    static constexpr std::uint8_t Version = 1;
    static constexpr std::size_t MaxEntryBytes = MaxRowKeyBytes + 1 + (THiScore::FullNameBytes - 1);
    static constexpr std::size_t MaxBytes = 1 + THiScore::Tables * THiScore::Rows * MaxEntryBytes;
};
using TFullNamesImage = std::array<std::uint8_t, TFullNamesFormat::MaxBytes>;

// Writes the record's full names into image; returns how many bytes they take.
std::size_t EncodeFullNames(const THiScore& record, TFullNamesImage& image);

// Gives each row of record the full name stored for it, if one matches it; every other row
// forgets its full name. A value that is damaged anywhere (another version, cut short, a
// length out of range, a table that is not 0 or 1, a name that is not clean UTF-8, bytes left
// over) gives no names at all; returns false then.
bool AttachFullNames(THiScore& record, std::span<const std::uint8_t> stored);

} // namespace vostral
