/*
 * Carries finished runs to the configured server and fetches seeds, tables and replays from it,
 * all on the event loop. A run goes from Queue into the outbox, then through Flush and SendNext to
 * Send; the handler of its reply judges the answer and either goes on to the next run or stops.
 * Sending keeps that chain single, so a run is not posted twice at once. The settings are read
 * from the store again for each request, with a token the store could not keep laid over them, so
 * that changes made by another window count.
 */
#include "WorldLink.h"

#include "WorldRequests.h"
#include "WorldRun.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <iostream>
#include <memory>
#include <utility>

namespace vostral {

using namespace online;

TWorldLink::TWorldLink(std::string storePath, std::optional<std::filesystem::path> outbox,
                       QObject* parent)
    : QObject(parent), StorePath(std::move(storePath)), Network(new QNetworkAccessManager(this)) {
    // A folder that cannot be opened is not fatal: tables, replays and seeds still work, and Queue
    // gives the reason kept here.
    if (outbox) {
        std::string why;
        Outbox = TRunOutbox::Open(*outbox, why);
        if (!Outbox) {
            std::cerr << "vostral: the runs for the world tables cannot wait: " << why << "\n";
            OutboxProblem = why;
        }
    }
    // Armed only by an answer that asks for another try, so each such answer brings one new
    // attempt a minute later.
    Retry.setSingleShot(true);
    Retry.setInterval(RetryMs);
    connect(&Retry, &QTimer::timeout, this, &TWorldLink::Flush);
    SeedRefresh.setInterval(SeedRefreshMs);
    connect(&SeedRefresh, &QTimer::timeout, this, &TWorldLink::FetchSeed);
    SeedRefresh.start();
}

void TWorldLink::FetchSeed() {
    const TWorldSettings settings = Settings();
    // One request at a time, and none without a token: a new player gets no seed before a first
    // run is taken.
    if (SeedAsking || settings.Consent != TWorldConsent::Send || !IsToken(settings.Token)) return;
    QNetworkReply* reply = Send("POST", std::string(SeedPath), {}, settings.Token);
    if (reply == nullptr) return;
    // Set only once a reply exists; set earlier, the return above would leave it true and no seed
    // would be asked for again.
    SeedAsking = true;
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        SeedAsking = false;
        const QByteArray body = reply->readAll();
        if (reply->error() != QNetworkReply::NoError) return; // the next game is offline
        if (const auto seed =
                ReadSeed(std::string_view(body.constData(), static_cast<std::size_t>(body.size()))))
            KeepSeed(*seed);
    });
}

// A repeated seed leaves Seed as it was and only schedules another request, SeedAgainMs later.
void TWorldLink::KeepSeed(std::int64_t seed) {
    if (!SeedAfterTaken(seed, SeedTaken)) {
        QTimer::singleShot(SeedAgainMs, this, &TWorldLink::FetchSeed);
        return;
    }
    Seed = seed;
    SeedKept = std::chrono::steady_clock::now();
}

std::optional<std::int64_t> TWorldLink::TakeSeed(std::int64_t now) {
    // Emptied before any check, so a seed is handed out once at most and one found too old is
    // dropped too.
    const std::optional<std::int64_t> seed = std::exchange(Seed, std::nullopt);
    // The next game's, asked for once this one is under way.
    QTimer::singleShot(0, this, &TWorldLink::FetchSeed);
    if (!seed) return std::nullopt;
    // Measured on the steady clock, which setting the system's time does not move; part seconds
    // are cut off, so 59.9 s counts as 59.
    const auto age = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::steady_clock::now() - SeedKept)
                         .count();
    if (!SeedUsable(*seed, age, now)) return std::nullopt;
    SeedTaken = *seed;
    return seed;
}

TWorldSettings TWorldLink::Settings() const {
    TWorldSettings settings;
    // A failed read leaves default settings, and the token held in memory is still added to them
    // below.
    try {
        settings = ReadWorldSettingsFile(StorePath);
    } catch (const std::exception& error) {
        std::cerr << "vostral: the world tables' settings cannot be read: " << error.what() << "\n";
    }
    // A valid token in the store wins over the one in memory.
    if (!UnkeptToken.empty() && !IsToken(settings.Token)) settings.Token = UnkeptToken;
    return settings;
}

bool TWorldLink::Save(const TWorldSettings& settings, std::string& why) {
    TWorldSettings saved = settings;
    if (!UnkeptToken.empty() && !IsToken(saved.Token)) saved.Token = UnkeptToken;
    try {
        SaveWorldSettingsFile(StorePath, saved);
    } catch (const std::exception& error) {
        why = error.what();
        return false;
    }
    // A successful save lifts the block on the name but sends nothing itself: the waiting runs go
    // with the next Flush.
    NameBlocked = false;
    if (!UnkeptToken.empty() && saved.Token == UnkeptToken)
        std::cerr << "vostral: the world tables' token is kept in the store now\n";
    // Also dropped when the settings brought another valid token, which then replaces it.
    UnkeptToken.clear();
    return true;
}

void TWorldLink::KeepToken(const std::string& token) {
    TWorldSettings kept = Settings();
    kept.Token = token;
    // Compared before UnkeptToken is set below: when the same token fails again after a later run,
    // it is logged but not signalled twice.
    const bool first = UnkeptToken != token;
    std::string problem;
    if (Save(kept, problem)) return;
    // The player is made and owns the run just taken: losing the token would leave them on the
    // server with no way to write as them from here.
    UnkeptToken = token;
    std::cerr << "vostral: the world tables' token cannot be kept in " << StorePath << ": "
              << problem << "\n";
    if (first) emit TokenNotKept(QString::fromStdString(problem));
}

std::optional<std::string> TWorldLink::Server() const {
    return ServerBase(Settings().Server);
}

bool TWorldLink::Queue(std::span<const std::uint8_t> replay, std::int64_t endedMs,
                       std::string& why) {
    if (!Outbox) {
        why = "the folder of waiting runs cannot be used" +
              (OutboxProblem.empty() ? std::string(" (none is known)") : ": " + OutboxProblem);
        return false;
    }
    if (!Outbox->Add(replay, endedMs, why)) return false;
    // Does nothing while a run is on its way; the new one is then found when SendNext lists the
    // outbox again after that answer.
    Flush();
    return true;
}

std::size_t TWorldLink::Waiting() const {
    // Includes the run being sent, which stays in the outbox until its answer.
    return Outbox ? Outbox->Waiting().size() : 0;
}

void TWorldLink::Flush() {
    if (Sending || !Outbox) return;
    SendNext();
}

// Returns null when no server is configured, which each caller has to check; otherwise the caller
// must see to the reply's deletion.
QNetworkReply* TWorldLink::Send(const std::string& method, const std::string& path,
                                const QByteArray& body, const std::string& token) {
    const std::optional<std::string> base = Server();
    if (!base) return nullptr;
    QNetworkRequest request(QUrl(QString::fromStdString(*base + path)));
    request.setTransferTimeout(TimeoutMs);
    // Redirects are not followed, so the token and the run are not carried on to another address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    if (IsToken(token))
        request.setRawHeader("Authorization", QByteArray::fromStdString(BearerValue(token)));
    if (method == "POST") {
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QStringLiteral("application/vnd.vostral.replay"));
        return Network->post(request, body);
    }
    return Network->get(request);
}

void TWorldLink::SendNext() {
    // The handler calls this with Sending still true. Clearing it first lets every early return
    // leave the link idle, open to a later Flush.
    Sending = false;
    const TWorldSettings settings = Settings();
    // A name refused blocks only first submissions: another window may have made the player since.
    if (settings.Consent != TWorldConsent::Send || (NameBlocked && !IsToken(settings.Token)))
        return;
    const std::vector<std::string> waiting = Outbox->Waiting();
    if (waiting.empty()) return;
    const std::string name = waiting.front();
    std::string why;
    const auto bytes = Outbox->Read(name, why);
    if (!bytes) {
        // Not a run that can ever be sent (no regular file, unreadable): it cannot wait either.
        std::cerr << "vostral: a waiting run cannot be read (" << why << "); it is left out\n";
        // Removed before the next call, which would otherwise meet the same run at the front
        // again.
        Outbox->Remove(name);
        SendNext();
        return;
    }
    // Without a token the path carries the chosen name, to make the player; later runs are known
    // by the token alone.
    const bool first = !IsToken(settings.Token);
    const std::string path =
        SubmitPath(first ? std::optional<std::string_view>(settings.Name) : std::nullopt);
    QNetworkReply* reply = Send("POST", path,
                                QByteArray(reinterpret_cast<const char*>(bytes->data()),
                                           static_cast<qsizetype>(bytes->size())),
                                settings.Token);
    if (reply == nullptr) return;
    Sending = true;
    connect(reply, &QNetworkReply::finished, this, [this, reply, name] {
        reply->deleteLater();
        const QByteArray body = reply->readAll();
        // No status: no answer came (refused, timed out, broken before the headers).
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // Status 0 stands for no answer at all.
        const TSubmitOutcome outcome = JudgeSubmission(
            status.isValid() ? status.toInt() : 0,
            std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
        switch (outcome.Kind) {
        case TSubmitOutcome::Taken: {
            // The player is made: the token is what owns their rows from now on. One the store
            // could not keep yet is tried again with each run taken.
            if (!outcome.Token.empty())
                KeepToken(outcome.Token);
            else if (!UnkeptToken.empty())
                KeepToken(UnkeptToken);
            // Only after the token is dealt with: if the program stopped between the two, the run
            // would still be queued and go again.
            Outbox->Remove(name);
            // A first run has just brought the token that FetchSeed needs.
            if (!Seed) FetchSeed();
            emit RunTaken(outcome.Duplicate);
            SendNext();
            return;
        }
        case TSubmitOutcome::Refused:
            Outbox->Remove(name);
            emit RunRefused(QString::fromStdString(outcome.Reason));
            SendNext();
            return;
        case TSubmitOutcome::NameRefused:
            // Another window on this store made the player with this name while the run was on
            // its way: the name is the player's own, and the run goes under the token kept.
            if (IsToken(Settings().Token)) {
                // The run is still in the outbox, and now goes without a name.
                SendNext();
                return;
            }
            Sending = false;
            // Set before the signal, so that a slot which saves a new name at once clears it for
            // good; set afterwards, it would block that name too.
            NameBlocked = true;
            emit NameRefused(QString::fromStdString(outcome.Reason));
            return;
        case TSubmitOutcome::Again:
            Sending = false;
            // The run stays queued; a Flush before the minute is up may send it sooner.
            Retry.start();
            return;
        }
    });
}

void TWorldLink::FetchTable(TWorldTableKind kind, TTableAnswer answer) {
    QNetworkReply* reply = Send("GET", TablePath(kind, 0, 100), {}, Settings().Token);
    // Here the answer is called before FetchTable returns, not later from the event loop.
    if (reply == nullptr) {
        answer(std::nullopt, QStringLiteral("no server"));
        return;
    }
    // A page of a hundred rows is some twenty kilobytes: an answer far beyond that is no table's,
    // and is given up as it comes, Qt holding no more of it than its read buffer.
    reply->setReadBufferSize(ReadChunkBytes);
    auto body = std::make_shared<QByteArray>();
    connect(reply, &QNetworkReply::readyRead, reply, [reply, body] {
        // The buffer has to be emptied as it fills, or the download would stall at its limit.
        body->append(reply->readAll());
        // Aborting finishes the reply with an error, so the caller still gets its answer, from the
        // handler below.
        if (body->size() > MaxTableBytes) reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, [reply, kind, body, answer = std::move(answer)] {
        reply->deleteLater();
        body->append(reply->readAll());
        if (reply->error() != QNetworkReply::NoError) {
            answer(std::nullopt, ReplyProblem(*reply, *body));
            return;
        }
        auto table = ReadWorldTable(
            kind, std::string_view(body->constData(), static_cast<std::size_t>(body->size())));
        // A moved-from optional still counts as holding a value, so the test is right whichever
        // argument is evaluated first.
        answer(std::move(table), table ? QString() : QStringLiteral("the answer is no table"));
    });
}

void TWorldLink::FetchReplay(const std::string& path, TReplayAnswer answer) {
    // Replays are asked for without the player's token.
    QNetworkReply* reply = IsReplayPath(path) ? Send("GET", path, {}, {}) : nullptr;
    if (reply == nullptr) {
        answer({}, QStringLiteral("no replay"));
        return;
    }
    connect(reply, &QNetworkReply::finished, this, [reply, answer = std::move(answer)] {
        reply->deleteLater();
        // The extra byte keeps an oversized replay longer than the limit, rather than cutting it
        // to a length that would pass.
        const QByteArray body = reply->read(TRunOutbox::MaxRunBytes + 1);
        if (reply->error() != QNetworkReply::NoError) {
            answer({}, ReplyProblem(*reply, body));
            return;
        }
        answer(body, QString());
    });
}

// The body is passed in because the callers have already read it out of the reply.
QString ReplyProblem(QNetworkReply& reply, const QByteArray& body) {
    const std::string message =
        RefusalMessage(std::string_view(body.constData(), static_cast<std::size_t>(body.size())));
    return message.empty() ? reply.errorString() : QString::fromStdString(message);
}

} // namespace vostral
