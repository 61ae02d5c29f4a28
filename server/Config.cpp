/*
 * Turns the command line and an optional configuration file into one TConfig, or into an error
 * text for the caller. A map pairs each setting's name with a small function that parses,
 * range-checks and stores its value; file lines and command-line options both go through that map,
 * so they accept the same names and limits. ReadConfig applies the files first and the options
 * second, so an option wins over a file wherever it stands. The first error ends the reading, and
 * the settings stored before it stay in the result.
 */
#include "Config.h"

#include <charconv>
#include <fstream>
#include <functional>
#include <map>

namespace vostral::server {

namespace {

// Accepts text only if the whole of it is one decimal number from low to high, and leaves out
// untouched otherwise. Empty text, a leading space or plus sign, and trailing characters as in
// "10s" are refused.
template <typename T>
bool ParseNumber(std::string_view text, T& out, T low, T high) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for T comes back as an error from from_chars and does not wrap: 70000 for
    // a 16-bit port is refused here.
    if (error != std::errc{} || end != text.data() + text.size() || value < low || value > high)
        return false;
    out = value;
    return true;
}

bool ParseRate(std::string_view text, double& out) {
    // A whole count is enough for a rate; from_chars for double is missing in older libraries.
    int value = 0;
    // Zero is refused, and so is "0.5", because the parse stops at the point and leaves text over.
    if (!ParseNumber(text, value, 1, 1'000'000)) return false;
    out = value;
    return true;
}

// A comma-separated list of addresses, each a literal IPv4 or IPv6 address.
bool ParseAddresses(std::string_view text, std::vector<std::string>& out) {
    // Clearing first makes a later setting replace an earlier list, so addresses on the command
    // line do not add to those of the file.
    out.clear();
    while (!text.empty()) {
        const auto comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        while (!item.empty() && item.front() == ' ')
            item.remove_prefix(1);
        while (!item.empty() && item.back() == ' ')
            item.remove_suffix(1);
        if (item.empty() || item.find_first_not_of("0123456789abcdefABCDEF.:") != item.npos)
            return false;
        out.emplace_back(item);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return !out.empty();
}

using TSetter = std::function<bool(TConfig&, std::string_view)>;

// Built once, at the first call. The std::less<> comparison lets find take a string_view without
// making a std::string for each lookup. A new setting needs its entry here and its line in
// ConfigHelp.
const std::map<std::string, TSetter, std::less<>>& Setters() {
    static const std::map<std::string, TSetter, std::less<>> setters{
        {"address",
         [](TConfig& c, std::string_view v) {
             c.Address = v;
             return !v.empty();
         }},
        {"port",
         [](TConfig& c, std::string_view v) {
             // The type is spelled out because the bounds are int literals, which would conflict
             // with the 16-bit field when T is deduced. Port 0 is allowed.
             return ParseNumber<std::uint16_t>(v, c.Port, 0, 65535);
         }},
        {"database",
         [](TConfig& c, std::string_view v) {
             c.Database = v;
             return !v.empty();
         }},
        {"site",
         [](TConfig& c, std::string_view v) {
             // An empty value is refused, so a configuration goes without a site by leaving the
             // name out.
             c.Site = v;
             return !v.empty();
         }},
        {"network-threads",
         [](TConfig& c, std::string_view v) { return ParseNumber(v, c.NetworkThreads, 1, 256); }},
        {"database-threads",
         [](TConfig& c, std::string_view v) { return ParseNumber(v, c.DatabaseThreads, 1, 256); }},
        {"check-threads",
         [](TConfig& c, std::string_view v) { return ParseNumber(v, c.CheckThreads, 1, 256); }},
        {"max-body",
         [](TConfig& c, std::string_view v) {
             return ParseNumber<std::size_t>(v, c.MaxBody, 1, 1 << 24);
         }},
        {"read-timeout",
         [](TConfig& c, std::string_view v) {
             return ParseNumber(v, c.ReadTimeoutSeconds, 1, 3600);
         }},
        {"max-connections",
         [](TConfig& c, std::string_view v) {
             return ParseNumber(v, c.MaxConnections, 1, 1'000'000);
         }},
        {"address-rate",
         [](TConfig& c, std::string_view v) { return ParseRate(v, c.AddressRate); }},
        {"address-burst",
         [](TConfig& c, std::string_view v) { return ParseRate(v, c.AddressBurst); }},
        {"token-rate", [](TConfig& c, std::string_view v) { return ParseRate(v, c.TokenRate); }},
        {"token-burst", [](TConfig& c, std::string_view v) { return ParseRate(v, c.TokenBurst); }},
        {"trusted-proxies",
         [](TConfig& c, std::string_view v) { return ParseAddresses(v, c.TrustedProxies); }},
        {"max-start-age",
         [](TConfig& c, std::string_view v) {
             return ParseNumber(v, c.MaxStartAgeSeconds, 1, 365 * 86400);
         }},
        {"clock-slack",
         [](TConfig& c, std::string_view v) {
             return ParseNumber(v, c.ClockSlackSeconds, 0, 3600);
         }},
        {"daily-grace",
         [](TConfig& c, std::string_view v) {
             return ParseNumber(v, c.DailyGraceSeconds, 0, 86400);
         }},
    };
    return setters;
}

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    // Blank text must return here, as there is no first or last character to measure between.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Returns nothing on success and the error text otherwise; callers put the file and line, or the
// option, in front of it.
std::optional<std::string> Set(TConfig& config, std::string_view key, std::string_view value) {
    const auto setter = Setters().find(key);
    if (setter == Setters().end()) return "unknown setting \"" + std::string(key) + "\"";
    if (!setter->second(config, value))
        return "bad value \"" + std::string(value) + "\" for " + std::string(key);
    return std::nullopt;
}

std::optional<std::string> ReadFile(TConfig& config, const std::string& path) {
    std::ifstream in(path);
    if (!in) return "cannot read the configuration file " + path;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank lines and remarks count too, so the number in an error matches the line an editor
        // shows.
        ++number;
        const std::string_view text = Trim(line);
        // A # starts a remark only at the head of a line; after a value it is part of the value.
        if (text.empty() || text.front() == '#') continue;
        const auto equals = text.find('=');
        if (equals == std::string_view::npos)
            return path + ":" + std::to_string(number) + ": expected name = value";
        if (auto error = Set(config, Trim(text.substr(0, equals)), Trim(text.substr(equals + 1))))
            return path + ":" + std::to_string(number) + ": " + *error;
    }
    return std::nullopt;
}

} // namespace

TConfigResult ReadConfig(const std::vector<std::string_view>& args) {
    TConfigResult result;
    // Writing i + 1 < size, not i < size - 1, keeps an empty list from wrapping round to a huge
    // bound. Several files are read in order, later ones overriding earlier ones.
    for (std::size_t i = 0; i + 1 < args.size(); ++i)
        if (args[i] == "--config") {
            if (auto error = ReadFile(result.Config, std::string(args[i + 1]))) {
                result.Error = error;
                return result;
            }
        }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Only a flag is set and the reading goes on, so Help and Error can both be set in one
            // result.
            result.Help = true;
            continue;
        }
        if (arg == "--version") {
            result.Version = true;
            continue;
        }
        // An option standing last without its value gets this message too, a final --config
        // included.
        if (!arg.starts_with("--") || i + 1 >= args.size()) {
            result.Error = "unknown option \"" + std::string(arg) + "\" (see --help)";
            return result;
        }
        // Taking the value moves i past it, so the loop goes on at the next option.
        const std::string_view value = args[++i];
        // The file was already applied by the first loop; here its name is only skipped.
        if (arg == "--config") continue;
        if (auto error = Set(result.Config, arg.substr(2), value)) {
            result.Error = "option " + std::string(arg) + ": " + *error;
            return result;
        }
    }
    return result;
}

// The defaults in parentheses are plain text, not read from TConfig, so a changed default must be
// changed here as well.
std::string_view ConfigHelp() {
    return "usage: vostral-server [--config FILE] [--NAME VALUE]...\n"
           "Serves the world tables of Vostral; every replay submitted is played again before\n"
           "its row is written. A configuration file holds the same names as NAME = VALUE lines.\n"
           "  --address A            where to listen (127.0.0.1)\n"
           "  --port N               the TCP port (8080; 0 picks a free one, printed at the "
           "start)\n"
           "  --database URL         the PostgreSQL database (postgresql:///vostral)\n"
           "  --site FOLDER          the browser edition's site, served at / (none)\n"
           "  --network-threads N    threads serving connections (2)\n"
           "  --database-threads N   threads and connections for the database (4)\n"
           "  --check-threads N      threads playing replays again (2)\n"
           "  --max-body BYTES       the largest request body (65600: the largest replay)\n"
           "  --read-timeout S       a whole request must arrive in S seconds (10)\n"
           "  --max-connections N    connections held at once (2000)\n"
           "  --address-rate N       requests a second from one address (50)\n"
           "  --address-burst N      requests one address may send at once above it (100)\n"
           "  --token-rate N         writes a minute under one player's token (30)\n"
           "  --token-burst N        writes at once above it (30)\n"
           "  --trusted-proxies A,B  proxies whose X-Real-IP header names the client (none)\n"
           "  --max-start-age S      how long before its submission a run may have started "
           "(86400)\n"
           "  --clock-slack S        the clocks' disagreement allowed (5)\n"
           "  --daily-grace S        how long after its day a day's game is taken (3600)\n"
           "  --help, --version\n";
}

} // namespace vostral::server
