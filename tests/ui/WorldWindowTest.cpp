// The window and the world tables, without a server that answers: nothing changes in the game
// while no server is set; with one set, the question whether to send is asked once, after the
// first ranked game, and a yes keeps every run in the outbox until the server answers for it.
#include "MainForm.h"

#include "ReplayWatch.h"
#include "RunOutbox.h"
#include "ShownWindow.h"
#include "UiTestSupport.h"
#include "WorldLink.h"
#include "WorldRun.h"
#include "WorldSettings.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace vostral {
namespace {

class WorldWindowTest : public test::TShownWindow {
protected:
    TWorldSettings Stored() const {
        return ReadWorldSettingsFile(Folder.StoreFile().toStdString());
    }

    std::size_t Waiting() const {
        std::string why;
        const auto outbox = online::TRunOutbox::Open(
            (Folder.Path() + QStringLiteral("/vostral/outbox")).toStdString(), why);
        return outbox ? outbox->Waiting().size() : 0;
    }

    void SetServer(const std::string& address) {
        TWorldSettings settings = Stored();
        settings.Server = address;
        SaveWorldSettingsFile(Folder.StoreFile().toStdString(), settings);
    }

    static void Choose(TfmMain& form, const char* item) {
        auto* action = form.findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // A game started and given up after a few ticks, then ranked, with every box answered:
    // the question whether to send by sendAnswer, the world name by name, any other box with
    // OK. Returns what the boxes said, "caption | text", in turn.
    QStringList PlayAndGiveUp(QMessageBox::StandardButton sendAnswer, const QString& name,
                              std::int32_t score = 120) {
        QStringList said;
        QObject watch;
        auto* poll = new QTimer(&watch);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                said << box->windowTitle() + QStringLiteral(" | ") + box->text();
                QAbstractButton* button = box->button(QMessageBox::Ok);
                if (button == nullptr) button = box->button(sendAnswer);
                button->click();
            } else if (auto* dialog = qobject_cast<QInputDialog*>(modal);
                       dialog != nullptr && dialog->objectName() == "dlgWorldName") {
                said << QStringLiteral("name?");
                dialog->setTextValue(name);
                dialog->accept();
            } else {
                modal->close(); // the local table's name dialog
            }
        });
        poll->start();
        Choose(*Form, "mnStart");
        for (int i = 0; i < 3; ++i)
            Form->TimerTimer();
        if (score != 0) Form->Game.SetScore(score); // a set-up step: the replay then differs
        Choose(*Form, "mnGameCancel");
        Form->TimerTimer(); // the ranking
        QTest::qWait(100);  // the question waits for the board to be at rest
        return said;
    }
};

TEST_F(WorldWindowTest, WithoutAServerNothingIsAskedAndNothingWaits) {
    const QStringList said = PlayAndGiveUp(QMessageBox::Yes, QStringLiteral("Kaito"));
    EXPECT_TRUE(said.filter(QStringLiteral("世界ランキング")).isEmpty())
        << said.join('\n').toStdString();
    EXPECT_EQ(Stored().Consent, TWorldConsent::NotAsked);
    EXPECT_EQ(Waiting(), 0u);
    // The tables say where a server is set.
    QStringList told = test::OkEveryBox([&] { Choose(*Form, "mnWorldNormal"); });
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("サーバーが設定されていません")))
        << told[0].toStdString();
}

TEST_F(WorldWindowTest, AYesIsAskedOnceAndEveryRunWaitsForTheServer) {
    SetServer("http://127.0.0.1:1"); // nothing listens there
    const QStringList first = PlayAndGiveUp(QMessageBox::Yes, QStringLiteral("Kaito"));
    EXPECT_EQ(first.filter(QStringLiteral("記録を世界ランキングに送りますか")).size(), 1)
        << first.join('\n').toStdString();
    EXPECT_EQ(first.filter(QStringLiteral("name?")).size(), 1);
    EXPECT_EQ(Stored().Consent, TWorldConsent::Send);
    EXPECT_EQ(Stored().Name, "Kaito");
    EXPECT_EQ(Waiting(), 1u);
    const QStringList second = PlayAndGiveUp(QMessageBox::No, QStringLiteral("other"));
    EXPECT_TRUE(second.filter(QStringLiteral("記録を世界ランキングに送りますか")).isEmpty());
    EXPECT_TRUE(second.filter(QStringLiteral("name?")).isEmpty());
    EXPECT_EQ(Waiting(), 2u);
}

TEST_F(WorldWindowTest, ANoSendsNothingAndIsNotAskedAgain) {
    SetServer("http://127.0.0.1:1");
    const QStringList first = PlayAndGiveUp(QMessageBox::No, QStringLiteral("Kaito"));
    EXPECT_EQ(first.filter(QStringLiteral("記録を世界ランキングに送りますか")).size(), 1);
    EXPECT_EQ(Stored().Consent, TWorldConsent::DontSend);
    const QStringList second = PlayAndGiveUp(QMessageBox::Yes, QStringLiteral("Kaito"));
    EXPECT_TRUE(second.filter(QStringLiteral("記録を世界ランキングに送りますか")).isEmpty());
    EXPECT_EQ(Waiting(), 0u);
}

// A seed the server issued, fetched ahead: the next game's board is made at that second (its
// replay's first wall-clock reading, where the server finds it); a seed of another day is not
// used, nor the one a game took already.
TEST_F(WorldWindowTest, AFreshSeedMakesTheNextBoardAtItsSecond) {
    const auto lastGame = [&] {
        QDir folder(Folder.ReplayFolder());
        const QStringList names =
            folder.entryList({QStringLiteral("last-*.vsrp")}, QDir::Files, QDir::Name);
        QFile file(folder.filePath(names.last()));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        TReplayWatch watch;
        const TReplayProblem problem =
            watch.Open(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                 static_cast<std::size_t>(bytes.size())));
        EXPECT_FALSE(problem) << static_cast<int>(problem.Id) << " " << problem.First << " "
                              << problem.Second << " " << bytes.size();
        return watch.Started().Seconds;
    };
    const std::int64_t now = QDateTime::currentSecsSinceEpoch();
    const std::int64_t seed = now - 20 - now % 86400 % 40; // this UTC day, a little before now
    Form->WorldTables().KeepSeed(seed);
    PlayAndGiveUp(QMessageBox::No, {}, 0);
    EXPECT_EQ(lastGame(), seed);
    // Taken once: the next game, with no seed in hand, is made at its own start.
    PlayAndGiveUp(QMessageBox::No, {}, 0);
    EXPECT_GE(lastGame(), now);
    // The same second answered again (asked for in the second the game took it) is that game's
    // seed, which the server would refuse as used: it is not kept.
    Form->WorldTables().KeepSeed(seed);
    PlayAndGiveUp(QMessageBox::No, {}, 0);
    EXPECT_GE(lastGame(), now);
    // A seed of another day, or one held too long, is no ranked game's.
    Form->WorldTables().KeepSeed(now - 86400);
    PlayAndGiveUp(QMessageBox::No, {}, 0);
    EXPECT_GE(lastGame(), now);
}

TEST(WorldSeedTest, ASeedSuitsAGameOnlyWhileFreshAndOfItsDay) {
    const std::int64_t day = 20000 * std::int64_t{86400};
    struct TCase {
        std::int64_t Seed, Age, Now;
        bool Usable;
    };
    const TCase cases[] = {
        {day + 100, 10, day + 110, true},
        {day + 100, online::SeedFreshSeconds, day + 100 + online::SeedFreshSeconds, true},
        {day + 100, online::SeedFreshSeconds + 1, day + 110, false}, // held too long
        {day + 100, 10, day + 100 + online::SeedFreshSeconds + 10, false},
        {day + 100, 0, day + 96, true},  // the server's clock a little ahead
        {day + 100, 0, day + 90, false}, // far ahead
        {day - 10, 5, day + 5, false},   // issued yesterday: the day's game would be yesterday's
        {day + 100, -1, day + 100, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(online::SeedUsable(c.Seed, c.Age, c.Now), c.Usable)
            << c.Seed << " " << c.Age << " " << c.Now;
}

} // namespace
} // namespace vostral
