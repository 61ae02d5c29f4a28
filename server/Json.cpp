/*
 * Builds JSON text by hand: JsonString quotes and escapes one string, and JsonError sets two such
 * strings into an error object.
 */
#include "Json.h"

#include <cstdio>

namespace vostral::server {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            // Without the cast, where char is signed, a byte of 0x80 or above would be negative
            // and pass for a control character; with it, UTF-8 bytes go out unchanged.
            if (static_cast<unsigned char>(c) < 0x20 || c == '<' || c == '>' || c == '&') {
                // Markup characters escaped too, so that no page reading the JSON as HTML meets
                // one.
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
                out += escaped;
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

std::string JsonError(std::string_view code, std::string_view message) {
    return "{\"error\":{\"code\":" + JsonString(code) + ",\"message\":" + JsonString(message) +
           "}}";
}

} // namespace vostral::server
