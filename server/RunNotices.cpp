/*
 * Turns a checked run into a text payload and back, and keeps a background thread that delivers
 * received payloads to a callback. The thread opens a connection, registers a receiver on the runs
 * channel and waits; each payload that parses is handed to Heard, on that same thread. When the
 * connection fails, Lost is called and the loop connects again, until the destructor sets
 * Stopping.
 */
#include "RunNotices.h"

#include "Json.h"
#include "RunTimes.h"
#include "Store.h"

#include <pqxx/pqxx>

#include <chrono>
#include <iostream>
#include <sstream>

namespace vostral::server {

std::string RunNoticePayload(const TCheckedRun& run, std::int64_t id) {
    std::string json = "{\"table\":\"" + std::string(KindName(run.Kind)) + "\"";
    if (run.Kind == TRunKind::Daily) json += ",\"day\":" + JsonString(DayText(run.Day));
    // The time is cut to whole seconds: 61999 ms is sent as 61.
    json += ",\"id\":" + std::to_string(id) + ",\"score\":" + std::to_string(run.Score) +
            ",\"time\":" + std::to_string(run.TotalTimeMs / 1000) + ",\"replay\":\"/replay/" +
            std::to_string(id) + "\"}";
    return std::to_string(static_cast<int>(run.Kind)) + ' ' + std::to_string(run.Day) + ' ' + json;
}

std::optional<TRunNotice> ReadRunNotice(const std::string& payload) {
    std::istringstream in(payload);
    int kind = -1;
    std::int32_t day = 0;
    // The range is checked before the cast to TRunKind, and get() takes just the one space, so the
    // JSON starts at its brace.
    if (!(in >> kind >> day) || kind < 0 || kind > 2 || in.get() != ' ') return std::nullopt;
    std::string json;
    // Reading up to a NUL, not a newline, keeps the whole rest of the payload.
    std::getline(in, json, '\0');
    if (json.empty() || json.front() != '{') return std::nullopt;
    return TRunNotice{static_cast<TRunKind>(kind), day, std::move(json)};
}

namespace {

class TReceiver final : public pqxx::notification_receiver {
public:
    TReceiver(pqxx::connection& db, const std::function<void(const TRunNotice&)>& heard)
        : pqxx::notification_receiver(db, RunsChannel), Heard(heard) {}
    void operator()(const std::string& payload, int) override {
        if (const auto notice = ReadRunNotice(payload)) Heard(*notice);
    }

private:
    const std::function<void(const TRunNotice&)>& Heard;
};

} // namespace

// Thread must stay the last member: Listen starts at once and uses the others.
TRunListener::TRunListener(std::string url, std::function<void(const TRunNotice&)> heard,
                           std::function<void()> lost)
    : Url(std::move(url)), Heard(std::move(heard)), Lost(std::move(lost)),
      Thread([this] { Listen(); }) {}

TRunListener::~TRunListener() {
    Stopping = true;
    Thread.join();
}

void TRunListener::Listen() {
    bool connectedBefore = false;
    while (!Stopping) {
        try {
            pqxx::connection db(Url);
            // Declared after db so that it is destroyed first, while its connection still exists.
            const TReceiver receiver(db, Heard);
            // What was taken while no connection listened is not known: every top goes.
            if (connectedBefore) Lost();
            connectedBefore = true;
            // Woken each second to notice the server stopping.
            while (!Stopping)
                db.await_notification(1, 0);
        } catch (const std::exception& error) {
            if (Stopping) break;
            std::cerr << "vostral-server: listening for runs: " << error.what()
                      << " (trying again in a second)\n";
            // Called at the break, and again after a reconnection for the runs taken in between.
            Lost();
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
    }
}

} // namespace vostral::server
