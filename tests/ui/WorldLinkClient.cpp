// The window's link to the world tables (TWorldLink, Qt Network under src/online), driven from
// the command line for tests/server/desktop-client.test.mjs, which starts a real server:
//
//   world-link-client STORE OUTBOX set SERVER NAME   the store's address, a yes to sending, a name
//   world-link-client STORE OUTBOX queue REPLAY      a run queued and the queue sent
//   world-link-client STORE OUTBOX queue-twice A B   A queued and sent, "ready", a line read from
//                                                    the standard input, then B: one session
//   world-link-client STORE OUTBOX flush             the queue sent
//   world-link-client STORE OUTBOX table KIND        a world table's rows, the own ones marked
//   world-link-client STORE OUTBOX watch PATH        a row's replay fetched and opened by the
//   engine
//
// Each prints what happened, one line a fact, and "waiting N": the runs still queued.
#include "ReplayWatch.h"
#include "WorldLink.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

using namespace vostral;

namespace {

// Runs the event loop until the link has nothing on its way.
void UntilIdle(QCoreApplication& app, TWorldLink& link) {
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &app, [&] {
        if (!link.Busy()) app.quit();
    });
    poll.start(20);
    app.exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 4) {
        std::cerr << "usage: world-link-client STORE OUTBOX COMMAND [ARGUMENTS]\n";
        return 2;
    }
    const std::string command = argv[3];
    TWorldLink link(argv[1], std::filesystem::path(argv[2]));
    QObject::connect(&link, &TWorldLink::RunRefused, [](const QString& reason) {
        std::cout << "refused: " << reason.toStdString() << "\n";
    });
    QObject::connect(&link, &TWorldLink::NameRefused, [](const QString& reason) {
        std::cout << "name refused: " << reason.toStdString() << "\n";
    });
    QObject::connect(&link, &TWorldLink::RunTaken, [](bool duplicate) {
        std::cout << (duplicate ? "taken again\n" : "taken\n");
    });
    QObject::connect(&link, &TWorldLink::TokenNotKept, [](const QString& why) {
        std::cout << "token not kept: " << why.toStdString() << "\n";
    });
    const auto queue = [&](const char* file) {
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
        std::string why;
        if (!link.Queue(bytes, 1, why)) {
            std::cerr << why << "\n";
            return false;
        }
        UntilIdle(app, link);
        return true;
    };
    int status = 0;
    if (command == "set" && argc == 6) {
        TWorldSettings settings = link.Settings();
        settings.Server = argv[4];
        settings.Name = argv[5];
        settings.Consent = TWorldConsent::Send;
        std::string why;
        if (!link.Save(settings, why)) {
            std::cerr << why << "\n";
            return 1;
        }
    } else if (command == "queue" && argc == 5) {
        if (!queue(argv[4])) return 1;
    } else if (command == "queue-twice" && argc == 6) {
        if (!queue(argv[4])) return 1;
        std::cout << "ready" << std::endl;
        std::string line;
        std::getline(std::cin, line);
        if (!queue(argv[5])) return 1;
        if (link.TokenUnkept()) std::cout << "token unkept\n";
    } else if (command == "flush") {
        link.Flush();
        UntilIdle(app, link);
    } else if (command == "table" && argc == 5) {
        const std::string name = link.Settings().Name;
        link.FetchTable(static_cast<online::TWorldTableKind>(std::stoi(argv[4])),
                        [&](std::optional<online::TWorldTable> table, const QString& error) {
                            if (!table) {
                                std::cout << "no table: " << error.toStdString() << "\n";
                                status = 1;
                            } else {
                                for (const online::TWorldRow& row : table->Rows)
                                    std::cout << "row " << row.Place << " " << row.Name << " "
                                              << row.Score << (row.Offline ? " offline" : "")
                                              << (row.Name == name ? " own" : "") << " "
                                              << row.Replay << "\n";
                                if (table->Mine)
                                    std::cout << "mine " << table->Mine->Place << " "
                                              << table->Mine->Replay << "\n";
                            }
                            app.quit();
                        });
        app.exec();
    } else if (command == "seed") {
        link.FetchSeed();
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &app, [&] {
            if (!link.SeedAsked()) app.quit();
        });
        poll.start(20);
        app.exec();
        if (const auto seed = link.TakeSeed(QDateTime::currentSecsSinceEpoch()))
            std::cout << "seed " << *seed << "\n";
        else
            std::cout << "no seed\n";
    } else if (command == "watch" && argc == 5) {
        link.FetchReplay(argv[4], [&](const QByteArray& bytes, const QString& error) {
            if (!error.isEmpty()) {
                std::cout << "no replay: " << error.toStdString() << "\n";
                status = 1;
            } else {
                TReplayWatch watch;
                const TReplayProblem problem =
                    watch.Open(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                         static_cast<std::size_t>(bytes.size())));
                if (problem)
                    std::cout << "refused by the engine\n";
                else
                    std::cout << "watched " << watch.Pairs() << " pairs in " << watch.Length()
                              << " ms\n";
            }
            app.quit();
        });
        app.exec();
    } else {
        std::cerr << "world-link-client: unknown command or arguments\n";
        return 2;
    }
    std::cout << "waiting " << link.Waiting() << "\n";
    return status;
}
