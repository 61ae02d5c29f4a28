/*
 * Converts text between UTF-8 and UTF-16LE one code point at a time, and finds where UTF-8 stops
 * being well formed. Conversion never fails: what cannot be decoded becomes U+FFFD and the loop
 * goes on. Utf8ToUtf16Le and FindInvalidUtf8 share one strict decoder, so text in which the latter
 * finds nothing converts without a replacement being put in.
 */
#include "Utf16.h"

namespace vostral {

namespace {

constexpr char32_t Replacement = 0xFFFD;

// Low byte first, whatever the machine's own byte order. Above U+FFFF a surrogate pair is needed:
// U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give D83D DE00.
void AppendUtf16(std::vector<std::uint8_t>& out, char32_t c) {
    const auto unit = [&](char32_t u) {
        out.push_back(static_cast<std::uint8_t>(u & 0xFF));
        out.push_back(static_cast<std::uint8_t>(u >> 8));
    };
    if (c < 0x10000) {
        unit(c);
    } else {
        c -= 0x10000;
        unit(0xD800 | (c >> 10));
        unit(0xDC00 | (c & 0x3FF));
    }
}

// Decodes the well-formed UTF-8 sequence at the start of text into c and returns its length,
// or returns 0 if text does not start with one.
std::size_t DecodeUtf8(std::string_view text, char32_t& c) {
    // Reads text[0] unchecked, so callers pass non-empty text. The unsigned type keeps bytes from
    // 0x80 up from comparing as negative.
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) {
        c = lead;
        return 1;
    }
    std::size_t length = 0;
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1Fu;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0Fu;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07u;
        min = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((at(i) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (at(i) & 0x3Fu);
    }
    // The lead byte alone cannot rule these out: E0 80 80 decodes to 0, below the 0x800 that needs
    // three bytes, and F4 90 80 80 to 0x110000, past the last code point. On a return of 0, c may
    // hold a partial value.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return length;
}

} // namespace

void AppendUtf8(std::string& out, char32_t c) {
    const auto byte = [&](char32_t bits) { out.push_back(static_cast<char>(bits)); };
    if (c < 0x80) {
        byte(c);
    } else if (c < 0x800) {
        byte(0xC0 | (c >> 6));
        byte(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        byte(0xE0 | (c >> 12));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    } else {
        byte(0xF0 | (c >> 18));
        byte(0x80 | ((c >> 12) & 0x3F));
        byte(0x80 | ((c >> 6) & 0x3F));
        byte(0x80 | (c & 0x3F));
    }
}

std::string Utf16LeToUtf8(std::span<const std::uint8_t> bytes) {
    std::string out;
    out.reserve(bytes.size());
    const std::size_t units = bytes.size() / 2;
    const auto unitAt = [&](std::size_t i) {
        return static_cast<char32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
    };
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
            const char32_t low = unitAt(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600; the extra step of i passes
                // over the low half.
                AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        AppendUtf8(out, (unit >= 0xD800 && unit <= 0xDFFF) ? Replacement : unit);
    }
    return out;
}

std::vector<std::uint8_t> Utf8ToUtf16Le(std::string_view text) {
    std::vector<std::uint8_t> out;
    // Enough for any input: a byte of UTF-8 yields at most two bytes here, replacements included.
    out.reserve(text.size() * 2);
    while (!text.empty()) {
        char32_t c = 0;
        std::size_t length = DecodeUtf8(text, c);
        if (length == 0) {
            c = Replacement;
            // Only one byte is skipped, so a valid character right after a broken sequence
            // survives; a cut-off E3 81 at the end gives two replacements.
            length = 1;
        }
        AppendUtf16(out, c);
        text.remove_prefix(length);
    }
    return out;
}

std::optional<std::size_t> FindInvalidUtf8(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8(text.substr(pos), c);
        // The start of the broken sequence, not the byte inside it that broke it.
        if (length == 0) return pos;
        pos += length;
    }
    return std::nullopt;
}

} // namespace vostral
