// Store files as the registry editor and hand edits leave them, for the parser and store
// tests.
#pragma once

#include <string>
#include <string_view>

namespace vostral::test {

// ASCII text as UTF-16LE bytes with a byte-order mark, the registry editor's own encoding,
// built without the code under test.
inline std::string AsciiToUtf16Le(std::string_view text) {
    std::string bytes = "\xFF\xFE";
    for (const char c : text) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

} // namespace vostral::test
