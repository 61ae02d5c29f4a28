// Player names are stored as Shift-JIS (code page 932) bytes, while the game and its window
// work in UTF-8. The converter opens glibc's iconv once, so converting a name later touches
// no heap. Where iconv lacks code page 932 (the browser edition's C library), the converter
// uses a table of its own made from glibc's, so a record reads the same everywhere.
#pragma once

#include "HiScore.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace vostral {

using TNameField = std::array<char, THiScore::NameBytes>;

// Where the conversion comes from: iconv's code page 932 if the C library has it, else the
// game's own table; tests ask for the table to compare it with glibc's.
enum class TCp932Source { IconvIfPresent, OwnTable };

class TShiftJisCodec {
public:
    // One byte of code page 932 never gives more than three bytes of UTF-8.
    static constexpr std::size_t MaxNameUtf8 = 3 * THiScore::NameBytes;

    explicit TShiftJisCodec(TCp932Source source = TCp932Source::IconvIfPresent);
    ~TShiftJisCodec();
    TShiftJisCodec(const TShiftJisCodec&) = delete;
    TShiftJisCodec& operator=(const TShiftJisCodec&) = delete;

    // Writes text (UTF-8) into field as a NUL-ended name of at most 19 bytes, cut before the
    // first character that would not fit whole. Characters that code page 932 cannot hold,
    // and bytes that are not UTF-8, become "?". A NUL in text ends the name; the other control
    // characters (C0, DEL, C1) are left out. The bytes after the written NUL keep what they
    // held.
    void EncodeName(std::string_view text, TNameField& field);

    // The name in field as UTF-8 in out, returning its length: the bytes up to the NUL, or all
    // twenty if there is none. Bytes that are not Shift-JIS show as "?".
    std::size_t DecodeName(const TNameField& field, std::span<char, MaxNameUtf8> out);

private:
    // iconv's descriptors, kept as void* so that this header does not pull in <iconv.h>; both
    // null when the table converts.
    void* ToShiftJis;
    void* FromShiftJis;
};

} // namespace vostral
