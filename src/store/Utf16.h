// UTF-8 and UTF-16LE, the two encodings of registry text: the game works in UTF-8, the
// registry and its editor's files in UTF-16LE.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vostral {

// UTF-16LE code units to UTF-8; a lone surrogate becomes U+FFFD. An odd last byte is ignored.
std::string Utf16LeToUtf8(std::span<const std::uint8_t> bytes);

// UTF-8 to UTF-16LE code units; a byte that is not UTF-8 becomes U+FFFD.
std::vector<std::uint8_t> Utf8ToUtf16Le(std::string_view text);

// Appends the code point c as UTF-8.
void AppendUtf8(std::string& out, char32_t c);

// Where the first byte lies that is not part of well-formed UTF-8, if any.
std::optional<std::size_t> FindInvalidUtf8(std::string_view text);

} // namespace vostral
