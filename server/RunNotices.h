// Every server hears of every run taken, by it or by another behind the same address, through
// PostgreSQL's LISTEN and NOTIFY: the transaction that writes a run's row notifies the channel
// as it commits, and each server's listener drops that table's top kept hot and tells its live
// clients. The servers still share nothing but the database.
#pragma once

#include "ReplayCheck.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace vostral::server {

inline constexpr const char* RunsChannel = "vostral_runs";

// A run taken: its table and day for the hot tops, and the JSON object live clients are sent.
struct TRunNotice {
    TRunKind Kind = TRunKind::Normal;
    std::int32_t Day = 0;
    std::string Json;
};

// The notification's payload: "KIND DAY JSON".
std::string RunNoticePayload(const TCheckedRun& run, std::int64_t id);
std::optional<TRunNotice> ReadRunNotice(const std::string& payload);

// Listens on its own connection and thread. Heard is called for each run; Lost when the
// connection broke and notices may have been missed (the listener connects again by itself).
class TRunListener {
public:
    TRunListener(std::string url, std::function<void(const TRunNotice&)> heard,
                 std::function<void()> lost);
    ~TRunListener();
    TRunListener(const TRunListener&) = delete;
    TRunListener& operator=(const TRunListener&) = delete;

private:
    void Listen();
    std::string Url;
    std::function<void(const TRunNotice&)> Heard;
    std::function<void()> Lost;
    std::atomic<bool> Stopping{false};
    std::thread Thread;
};

} // namespace vostral::server
