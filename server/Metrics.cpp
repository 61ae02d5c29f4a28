/*
 * Counts answered requests and writes the counters out as the text of a metrics page. CountRequest
 * and the other holders of a TMetrics raise the atomics without a lock, and Text loads them one
 * after another. A page is therefore not one moment's picture: a request may be in its class and
 * not yet in the time.
 */
#include "Metrics.h"

#include <algorithm>

namespace vostral::server {

void TMetrics::CountRequest(unsigned status, std::uint64_t microseconds) {
    ++Requests;
    const unsigned kind = status / 100;
    // 404 / 100 gives slot 4. A status of 600 or more has no slot and is left out of the classes,
    // though its time still counts.
    if (kind < ByClass.size()) ++ByClass[kind];
    RequestMicroseconds += microseconds;
}

namespace {

// Appends one metric as three lines: its help, its type, and the name with its value.
void Line(std::string& out, const char* name, const char* type, const char* help,
          std::uint64_t value) {
    out += std::string("# HELP ") + name + " " + help + "\n# TYPE " + name + " " + type + "\n" +
           name + " " + std::to_string(value) + "\n";
}

} // namespace

std::string TMetrics::Text() const {
    std::string out;
    out += "# HELP vostral_requests_total Requests answered, by the status's class.\n"
           "# TYPE vostral_requests_total counter\n";
    // Slot 0 is no status class, so the lines start at 1xx. The five samples share one HELP and
    // TYPE, which is why Line does not write them.
    for (unsigned kind = 1; kind < ByClass.size(); ++kind)
        out += "vostral_requests_total{status=\"" + std::to_string(kind) + "xx\"} " +
               std::to_string(ByClass[kind].load()) + "\n";
    // Kept in whole microseconds and shown in seconds: 1500000 becomes 1.500000.
    out += "# HELP vostral_request_seconds_total Time spent answering requests.\n"
           "# TYPE vostral_request_seconds_total counter\n"
           "vostral_request_seconds_total " +
           std::to_string(static_cast<double>(RequestMicroseconds.load()) / 1e6) + "\n";
    // The gauges are signed. A negative one is shown as 0, since the cast would turn -1 into
    // 18446744073709551615.
    Line(out, "vostral_open_connections", "gauge", "Connections open now.",
         static_cast<std::uint64_t>(std::max<std::int64_t>(0, OpenConnections.load())));
    Line(out, "vostral_live_clients", "gauge", "Clients of the live feed now.",
         static_cast<std::uint64_t>(std::max<std::int64_t>(0, LiveClients.load())));
    Line(out, "vostral_refused_connections_total", "counter",
         "Connections closed at once because the limit was reached.", RefusedConnections.load());
    Line(out, "vostral_runs_accepted_total", "counter", "Replays played again and written.",
         Accepted.load());
    Line(out, "vostral_runs_duplicate_total", "counter", "Replays submitted again.",
         Duplicates.load());
    Line(out, "vostral_runs_refused_total", "counter", "Replays refused.", Refused.load());
    Line(out, "vostral_rate_limited_total", "counter", "Requests refused by a rate limit.",
         RateLimited.load());
    Line(out, "vostral_database_queue", "gauge", "Database jobs waiting or running.",
         static_cast<std::uint64_t>(std::max<std::int64_t>(0, DatabaseQueue.load())));
    Line(out, "vostral_database_errors_total", "counter", "Database jobs that failed.",
         DatabaseErrors.load());
    return out;
}

} // namespace vostral::server
