/*
 * Takes a request target apart. SplitTarget cuts it at the first '?' and leaves both halves
 * encoded; QueryValue then finds one parameter and decodes its value alone, so an encoded '&' or
 * '=' inside a value does not split it.
 */
#include "Query.h"

namespace vostral::server {

namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::string> PercentDecoded(std::string_view text, TPlus plus) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+' && plus == TPlus::Space) {
            out += ' ';
        } else if (text[i] == '%') {
            // Both digits must be there: "%4" is refused, while "%4A" gives 4 * 16 + 10 = 74, the
            // letter J.
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexDigit(text[i + 1]);
            const int low = HexDigit(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

TTarget SplitTarget(std::string_view target) {
    const auto mark = target.find('?');
    if (mark == std::string_view::npos) return {std::string(target), {}};
    return {std::string(target.substr(0, mark)), std::string(target.substr(mark + 1))};
}

// The first parameter of that name wins, even if its value is badly encoded. Names are compared as
// they stand, without decoding. "a" and "a=" both give an empty value, which is not the same as
// none.
std::optional<std::string> QueryValue(std::string_view query, std::string_view name) {
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        const auto equals = pair.find('=');
        if (pair.substr(0, equals) == name)
            return PercentDecoded(equals == std::string_view::npos ? std::string_view{}
                                                                   : pair.substr(equals + 1),
                                  TPlus::Space);
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return std::nullopt;
}

} // namespace vostral::server
