// What the server is told at its start: where it listens, its database and its limits, from
// options (--port 8080) and from a file of the same names (port = 8080), the options winning.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vostral::server {

struct TConfig {
    std::string Address = "127.0.0.1";
    std::uint16_t Port = 8080;
    std::string Database = "postgresql:///vostral";
    // The browser edition's site (scripts/web build's build-web/site), served at "/"; none
    // when empty.
    std::string Site;
    int NetworkThreads = 2;
    int DatabaseThreads = 4;
    int CheckThreads = 2;
    // The largest request body: the largest replay file there can be.
    std::size_t MaxBody = 65600;
    // A whole request must arrive within this time, or the connection is closed.
    int ReadTimeoutSeconds = 10;
    int MaxConnections = 2000;
    // Requests a second from one address, and the burst allowed above it.
    double AddressRate = 50;
    double AddressBurst = 100;
    // Writes (players, seeds, submissions) a minute under one token, and their burst.
    double TokenRate = 30;
    double TokenBurst = 30;
    // Proxies (nginx in front of several servers) whose X-Real-IP header names the client, so
    // that the limits per address count clients, not the proxy. Empty: the peer is the client.
    std::vector<std::string> TrustedProxies;
    // How far a run's start may lie behind its submission, and the clocks' disagreement allowed.
    int MaxStartAgeSeconds = 24 * 60 * 60;
    int ClockSlackSeconds = 5;
    // How long after its UTC day a day's game may still be submitted (a game over midnight).
    int DailyGraceSeconds = 60 * 60;
};

// Reads the options; a --config FILE is read first, wherever it stands. Returns the message
// for a wrong option or file line, with where it was.
struct TConfigResult {
    TConfig Config;
    std::optional<std::string> Error;
    bool Help = false;
    bool Version = false;
};
TConfigResult ReadConfig(const std::vector<std::string_view>& args);

std::string_view ConfigHelp();

} // namespace vostral::server
