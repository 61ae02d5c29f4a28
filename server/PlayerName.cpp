/*
 * Decides whether a text can be a player's name, and says why not. NameProblem checks the length
 * in bytes, then walks the text one code point at a time with NextCodePoint, and the first fault
 * found is the answer. TrimmedName is a separate step that callers take first, as NameProblem does
 * not trim.
 */
#include "PlayerName.h"

#include "HiScore.h"

#include <cstdint>

namespace vostral::server {

namespace {

// The next code point of valid UTF-8 (no overlongs, no surrogates), or none.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
    // char may be signed, so bytes from 0x80 up are made unsigned before they are compared. The
    // caller keeps at below the text's size.
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t first = byte(at);
    int length = 0;
    char32_t point = 0;
    if (first < 0x80) {
        length = 1;
        point = first;
    } else if ((first & 0xE0) == 0xC0) {
        length = 2;
        point = first & 0x1F;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3;
        point = first & 0x0F;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4;
        point = first & 0x07;
    } else {
        return std::nullopt;
    }
    // Checked before the following bytes are read, so a sequence cut off at the end is refused
    // rather than read past.
    if (at + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const std::uint8_t next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) return std::nullopt;
        // Each following byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 = 0xE9.
        point = (point << 6) | (next & 0x3F);
    }
    // The least code point for each length, indexed by it. C0 AF decodes to 0x2F, below the 0x80
    // that two bytes must reach, and is refused as overlong.
    static constexpr char32_t Least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < Least[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return std::nullopt;
    at += static_cast<std::size_t>(length);
    return point;
}

bool IsControl(char32_t point) {
    return point < 0x20 || (point >= 0x7F && point <= 0x9F) ||
           // Formatting that changes how the text around a name reads: the directional marks and
           // overrides, the line and paragraph separators, the zero-width characters.
           (point >= 0x200B && point <= 0x200F) || (point >= 0x2028 && point <= 0x202E) ||
           (point >= 0x2066 && point <= 0x2069) || point == 0xFEFF;
}

} // namespace

// Takes off plain spaces only; a tab stays and is then refused as a control character.
std::string TrimmedName(std::string_view name) {
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    return std::string(name);
}

std::optional<std::string> NameProblem(std::string_view name) {
    if (name.empty()) return "the name is empty";
    static constexpr std::size_t MaxBytes = THiScore::FullNameBytes - 1;
    if (name.size() > MaxBytes)
        return "the name is longer than a table row shows (" + std::to_string(MaxBytes) +
               " bytes of UTF-8)";
    // The step is in NextCodePoint, which moves at past the character only when it is valid.
    for (std::size_t at = 0; at < name.size();) {
        const auto point = NextCodePoint(name, at);
        if (!point) return "the name is not UTF-8";
        if (IsControl(*point)) return "the name holds a control character";
        if (*point == '<' || *point == '>' || *point == '&' || *point == '"' || *point == '\'' ||
            *point == '`')
            return "the name holds a character of markup (< > & \" ' `)";
    }
    return std::nullopt;
}

} // namespace vostral::server
