/*
 * Builds the text of requests and checks the pieces that go into them, without sending anything or
 * keeping state. ServerBase gives the front part with no trailing '/', and the paths begin with
 * one, so the two join with exactly one slash. The character tests are spelled out as ASCII
 * ranges, so the locale has no say in them.
 */
#include "WorldRequests.h"

#include <algorithm>
#include <array>

namespace vostral::online {

namespace {

bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A host name, an IPv4 address or a bracketed IPv6 one, then maybe ":port".
bool IsAuthority(std::string_view authority) {
    if (authority.empty()) return false;
    std::string_view host = authority;
    std::string_view port;
    // An IPv6 address has colons of its own, so the closing bracket is found first and a port is
    // looked for only after it: "[::1]:8080" has the port 8080, "[::1]" has none.
    if (authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        const std::string_view inside = authority.substr(1, close - 1);
        if (inside.empty() || !std::all_of(inside.begin(), inside.end(), [](char c) {
                return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' ||
                       c == '.';
            }))
            return false;
        host = {};
        const std::string_view rest = authority.substr(close + 1);
        if (!rest.empty()) {
            if (rest.front() != ':') return false;
            port = rest.substr(1);
            if (port.empty()) return false;
        }
    } else {
        const std::size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
            if (port.empty()) return false;
        }
        if (host.empty() || !std::all_of(host.begin(), host.end(), [](char c) {
                return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
                       c == '.';
            }))
            return false;
    }
    // With no port given this is empty and passes; a ':' with nothing after it was refused above.
    return port.size() <= 5 && std::all_of(port.begin(), port.end(), IsDigit);
}

} // namespace

std::optional<std::string> ServerBase(std::string_view typed) {
    while (!typed.empty() && typed.front() == ' ')
        typed.remove_prefix(1);
    while (!typed.empty() && (typed.back() == ' ' || typed.back() == '/'))
        typed.remove_suffix(1);
    for (const std::string_view scheme :
         {std::string_view("http://"), std::string_view("https://")})
        if (typed.starts_with(scheme) && IsAuthority(typed.substr(scheme.size())))
            return std::string(typed);
    return std::nullopt;
}

std::string TablePath(TWorldTableKind kind, int offset, int limit) {
    // The order must follow TWorldTableKind's values, since kind is the index.
    static constexpr std::array<std::string_view, WorldTableKinds> Names{"normal", "stage",
                                                                         "daily"};
    return "/table/" + std::string(Names[static_cast<std::size_t>(kind)]) +
           "?offset=" + std::to_string(offset) + "&limit=" + std::to_string(limit);
}

std::string SubmitPath(std::optional<std::string_view> firstName) {
    if (!firstName) return "/replay";
    std::string_view name = *firstName;
    if (name.size() > SentNameBytes) {
        std::size_t cut = SentNameBytes;
        // name[cut] is the first byte left out. While it is a continuation byte the cut would
        // split a character, so it moves back: a three-byte character starting at 511 gives a cut
        // of 511 and is dropped whole.
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80)
            --cut;
        name = name.substr(0, cut);
    }
    return "/replay?name=" + PercentEncoded(name);
}

bool IsReplayPath(std::string_view path) {
    constexpr std::string_view Prefix = "/replay/";
    if (!path.starts_with(Prefix)) return false;
    const std::string_view id = path.substr(Prefix.size());
    // Eighteen digits fit a signed 64-bit number, whose largest value has nineteen.
    return !id.empty() && id.size() <= 18 && std::all_of(id.begin(), id.end(), IsDigit);
}

std::string BearerValue(std::string_view token) {
    return "Bearer " + std::string(token);
}

std::string PercentEncoded(std::string_view text) {
    static constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        if (IsUnreserved(c)) {
            out += c;
            continue;
        }
        // A plain char may be negative, and its shifted value would then be no index into Hex. The
        // byte C3 gives "%C3".
        const auto byte = static_cast<unsigned char>(c);
        out += '%';
        out += Hex[byte >> 4];
        out += Hex[byte & 0xF];
    }
    return out;
}

} // namespace vostral::online
