// The window's link to the world tables' server: the transport (Qt Network) under the client
// written once for both editions (src/online). Every request is asynchronous on the window's
// event loop, with a timeout, so that no server, a slow one or one that is down never holds the
// game: the game's thread never waits for the network.
//
// Runs go through the outbox (RunOutbox.h): queued first, each sent in turn, the oldest first,
// one at a time, and removed only on the server's answer for it. Runs that could not go are
// sent again at the window's start, after the next run, and every minute while any waits.
#pragma once

#include "RunOutbox.h"
#include "WorldAnswers.h"
#include "WorldRequests.h"
#include "WorldSettings.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

class QNetworkAccessManager;
class QNetworkReply;

namespace vostral {

class TWorldLink : public QObject {
    Q_OBJECT
public:
    // storePath: the settings store, which keeps the address, the consent, the name and the
    // token; outbox: the folder of waiting runs (none: runs cannot wait, and are not sent).
    TWorldLink(std::string storePath, std::optional<std::filesystem::path> outbox,
               QObject* parent = nullptr);

    // What the store holds now (another window may have changed it), with the token this
    // session was given if the store could not keep it.
    TWorldSettings Settings() const;
    // Writes settings to the store; false, and why, if it cannot. A token the store could not
    // keep goes with them, and is held in memory until a save keeps it.
    bool Save(const TWorldSettings& settings, std::string& why);
    // A token the server gave that the store has not kept yet.
    bool TokenUnkept() const { return !UnkeptToken.empty(); }
    // The configured server's base, if any.
    std::optional<std::string> Server() const;

    // Queues a run's replay and starts sending; false, and why, if it cannot wait.
    bool Queue(std::span<const std::uint8_t> replay, std::int64_t endedMs, std::string& why);
    // Sends the waiting runs, if a server is configured, the player said yes and none is on its
    // way already.
    void Flush();
    std::size_t Waiting() const;
    // A run is on its way to the server.
    bool Busy() const { return Sending; }

    // The seed of the next ranked game, fetched ahead (POST /seed, under the player's token,
    // while the player sends runs): at the link's start, after a run was taken, after a seed
    // was taken and every few minutes, so that it is fresh when a game starts. TakeSeed gives
    // it once, if it suits a game starting at now (SeedUsable); none: the game is offline.
    void FetchSeed();
    std::optional<std::int64_t> TakeSeed(std::int64_t now);
    // The seed the server answered, held from this moment on; the last game's seed again is
    // not, and is asked for once more a second later.
    void KeepSeed(std::int64_t seed);
    static constexpr int SeedAgainMs = 1000;
    bool SeedAsked() const { return SeedAsking; }
    static constexpr int SeedRefreshMs = 240000;

    // A table, with the player's own row when the store has a token. error is empty on success.
    using TTableAnswer = std::function<void(std::optional<online::TWorldTable>, QString error)>;
    void FetchTable(online::TWorldTableKind kind, TTableAnswer answer);
    // A row's replay (its path, IsReplayPath). error is empty on success.
    using TReplayAnswer = std::function<void(QByteArray bytes, QString error)>;
    void FetchReplay(const std::string& path, TReplayAnswer answer);

    static constexpr int TimeoutMs = 10000;
    static constexpr qint64 MaxTableBytes = online::MaxAnswerBytes;
    static constexpr qint64 ReadChunkBytes = 64 << 10;
    static constexpr int RetryMs = 60000;

signals:
    // A run the server refused for itself; it has left the queue. Said once.
    void RunRefused(QString reason);
    // A first run's name was refused: the run waits until the player gives another.
    void NameRefused(QString reason);
    // A run was taken (duplicate: the server had it already).
    void RunTaken(bool duplicate);
    // The store could not keep the token the server just gave (why): it is held for this
    // session and saved again with the next save. Said once a token.
    void TokenNotKept(QString why);

private:
    void SendNext();
    void KeepToken(const std::string& token);
    QNetworkReply* Send(const std::string& method, const std::string& path, const QByteArray& body,
                        const std::string& token);
    std::string StorePath;
    std::optional<online::TRunOutbox> Outbox;
    std::string OutboxProblem; // why the folder could not be opened, for the box that says so
    QNetworkAccessManager* Network;
    QTimer Retry;
    QTimer SeedRefresh;
    std::optional<std::int64_t> Seed;
    std::int64_t SeedTaken = -1; // the seed the last ranked game took
    std::chrono::steady_clock::time_point SeedKept;
    bool SeedAsking = false;
    bool Sending = false;
    bool NameBlocked = false; // until the player gives another name, or another window makes them
    // The player exists on the server under this token, but the store could not keep it: it
    // stands in for the store's until a save keeps it, so that nothing the player has earned is
    // lost and this session still writes as them.
    std::string UnkeptToken;
};

// The reason a reply failed, for a box: the server's message, or Qt's.
QString ReplyProblem(QNetworkReply& reply, const QByteArray& body);

} // namespace vostral
