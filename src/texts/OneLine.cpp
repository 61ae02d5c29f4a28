/*
 * Walks the UTF-8 text byte by byte and copies it, writing one space for each control character or
 * separator. A match of two or three bytes also skips its trailing bytes, so the result is never
 * longer than the input.
 */
#include "OneLine.h"

namespace vostral {

std::string OneLine(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Where char is signed, bytes from 0x80 up would be negative and pass the test for below
        // 0x20.
        const auto byte = static_cast<unsigned char>(text[i]);
        const auto next = [&](std::size_t k) {
            return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
        };
        if (byte < 0x20 || byte == 0x7f) {
            line += ' ';
        } else if (byte == 0xc2 && next(1) >= 0x80 && next(1) <= 0x9f) {
            line += ' '; // U+0080 to U+009F
            i += 1;
        } else if (byte == 0xe2 && next(1) == 0x80 && (next(2) == 0xa8 || next(2) == 0xa9)) {
            line += ' '; // U+2028, U+2029
            i += 2;
        } else {
            line += static_cast<char>(byte);
        }
    }
    return line;
}

} // namespace vostral
