// The window records every game played through its own keys and keeps its replay: as one of
// the last games and as the replay of the row it entered, which the simulator plays back to
// the table's score.
#include "Controls.h"
#include "MainForm.h"
#include "NearlyFullDisk.h"
#include "ReplayProblemText.h"
#include "ReplayShelf.h"
#include "ReplayWatch.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>

namespace vostral {
namespace {

// Answers every box and dialog as a player would: closes the boxes, noting their captions,
// and types name into the name dialog.
class TPlayer {
public:
    TPlayer(QObject* owner, QString name) : Name(std::move(name)) {
        Poll = new QTimer(owner);
        Poll->setInterval(5);
        QObject::connect(Poll, &QTimer::timeout, Poll, [this] { Answer(); });
        Poll->start();
    }
    QStringList Captions;
    QStringList Texts; // of the boxes

private:
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        Captions << modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            Texts << box->text();
            box->accept();
        } else if (auto* edit = modal->findChild<QLineEdit*>()) {
            edit->setText(Name);
            QTest::keyClick(edit, Qt::Key_Return);
        } else {
            modal->close();
        }
    }
    QString Name;
    QTimer* Poll;
};

// The window on clocks of the test's choosing: the pairs come from the wall clock's seed and
// the play time from a clock the test moves a timer's beat at each tick, so the game is the
// same on every run, on any machine, however busy.
class TFixedClockForm : public TfmMain {
public:
    TFixedClockForm() {
        Host.ReportedWallClock = [] { return TWallClock{Seconds, 0}; };
        Host.ReportedMonotonicMs = [this] { return Now; };
    }
    static constexpr std::int64_t Seconds = 1'800'000'000;
    std::int64_t Now = 0;
};

class WindowReplayTest : public ::testing::Test {
protected:
    // Normal-mode games played with the keys alone, every pair dropped at once, each until its
    // table has been shown; the window then closes. beforePlay runs once the window is open;
    // store is the store's file when it is not the folder's. The captions of the boxes and
    // dialogs that came up, and the boxes' texts.
    std::pair<QStringList, QStringList> PlayGames(const QString& name, int games,
                                                  const std::function<void()>& beforePlay = {},
                                                  const std::string& store = {}) {
        // The player's tables hold rows of no points, so any scoring run enters them.
        THiScore low{};
        ClearHiScore(low);
        for (auto& point : low.Point[0])
            point = 0;
        SaveHiScoreFile(store.empty() ? Folder.StoreFile().toStdString() : store, low);
        TFixedClockForm form;
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        if (beforePlay) beforePlay();
        TPlayer player(&form, name);
        for (int game = 1; game <= games; ++game) {
            form.activateWindow(); // after the boxes, as the player's click on the window does
            EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
            QTest::keyClick(&form, Qt::Key_Return); // Game > Start
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(50);
            // The pairs fall fast while Down is held, each landing where it enters.
            QTest::keyPress(&form, Qt::Key_Down);
            // The window's timer slot is called at once rather than waited for, the game's
            // clock moved a beat each time as the timer would have.
            while (player.Captions.count(QStringLiteral("ハイスコア（通常モード）")) < game &&
                   std::chrono::steady_clock::now() < deadline) {
                form.Now += TTimerModel::PlayInterval;
                form.TimerTimer();
                QCoreApplication::processEvents();
            }
            QTest::keyRelease(&form, Qt::Key_Down);
        }
        Record = form.Game.Record();
        return {player.Captions, player.Texts};
    }
    QStringList PlayOneGame(const QString& name, const std::function<void()>& beforePlay = {},
                            const std::string& store = {}) {
        return PlayGames(name, 1, beforePlay, store).first;
    }

    std::string ReadShelfFile(const TKeptReplay& kept) {
        std::string why;
        auto shelf = TReplayShelf::Open(Folder.ReplayFolder().toStdString(), why);
        EXPECT_TRUE(shelf) << why;
        const auto bytes = shelf->Read(kept, why);
        EXPECT_TRUE(bytes) << why;
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }

    // What vostral-sim --replay prints for a kept replay.
    QString Replayed(const TKeptReplay& kept) {
        const QString file = Folder.Path() + QStringLiteral("/replayed.vsrp");
        std::ofstream(file.toStdString(), std::ios::binary) << ReadShelfFile(kept);
        QProcess sim;
        sim.start(QStringLiteral(VOSTRAL_SIM), {QStringLiteral("--replay"), file});
        EXPECT_TRUE(sim.waitForFinished(60000));
        EXPECT_EQ(sim.exitCode(), 0) << sim.readAllStandardError().toStdString();
        return QString::fromUtf8(sim.readAllStandardOutput());
    }

    test::WindowFolder Folder;
    THiScore Record{};
};

TEST_F(WindowReplayTest, AGamePlayedByKeysIsKeptAndPlaysBackToTheTablesScore) {
    const QStringList captions = PlayOneGame(QStringLiteral("Zoë"));
    ASSERT_TRUE(captions.contains(QStringLiteral("ゲームオーバー")))
        << captions.join(',').toStdString();
    std::string why;
    const auto shelf = TReplayShelf::Open(Folder.ReplayFolder().toStdString(), why);
    ASSERT_TRUE(shelf) << why;
    const std::vector<TKeptReplay> kept = shelf->List(Record);
    ASSERT_EQ(kept.size(), 2u) << "the row's replay and the last game's";
    EXPECT_EQ(kept[0].Kind, TKeptReplay::TableRow);
    EXPECT_EQ(kept[1].Kind, TKeptReplay::LastGame);
    // One game: the row's replay also says whose it is.
    const auto watch = [&](const TKeptReplay& replay) {
        const std::string file = ReadShelfFile(replay);
        auto watched = std::make_unique<TReplayWatch>();
        EXPECT_EQ(test::InEnglish(watched->Open(
                      {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()})),
                  "");
        return watched;
    };
    EXPECT_EQ(watch(kept[0])->Outcome().Hash, watch(kept[1])->Outcome().Hash);
    EXPECT_EQ(watch(kept[0])->PlayerName(), "Zoë");

    // The row it entered: its score is what the replay plays back to.
    const auto m = static_cast<std::size_t>(kept[0].Table);
    const auto r = static_cast<std::size_t>(kept[0].Row);
    ASSERT_EQ(m, 0u);
    const QString expected = QStringLiteral("replay score %1 total ").arg(Record.Point[m][r]);
    EXPECT_TRUE(Replayed(kept[0]).startsWith(expected)) << Replayed(kept[0]).toStdString();

    // The name typed into the dialog is shown in full after a reload.
    TSettings settings;
    THiScore stored{};
    LoadSettingsFile(Folder.StoreFile().toStdString(), settings, stored);
    EXPECT_EQ(std::string(stored.FullName[m][r].data()), "Zoë");
}

// A replays folder that cannot be made is told in the window when the first game's replay
// cannot be kept, once: the second game's is lost without a box, and the records are saved.
// Standard error says it once for each game, in one line that says where.
TEST_F(WindowReplayTest, AReplayThatCannotBeKeptIsToldOnceInTheWindow) {
    std::ofstream(Folder.Path().toStdString() + "/vostral") << "not a folder";
    ::testing::internal::CaptureStderr();
    const auto [captions, texts] = PlayGames(QStringLiteral("Zoë"), 2);
    const QStringList said = QString::fromStdString(::testing::internal::GetCapturedStderr())
                                 .split('\n', Qt::SkipEmptyParts)
                                 .filter(QStringLiteral("replay"), Qt::CaseInsensitive);
    const QString line = QStringLiteral("vostral: The replays cannot be kept: cannot create the "
                                        "folder ") +
                         Folder.Path();
    ASSERT_EQ(said.size(), 2) << said.join('\n').toStdString();
    for (const QString& told : said)
        EXPECT_TRUE(told.startsWith(line) && told.endsWith(QStringLiteral("Not a directory")))
            << told.toStdString();
    ASSERT_EQ(captions.count(QStringLiteral("ハイスコア（通常モード）")), 2)
        << captions.join(',').toStdString();
    const QStringList told = texts.filter(QStringLiteral("リプレイを保存できません"));
    ASSERT_EQ(told.size(), 1) << texts.join('|').toStdString();
    EXPECT_TRUE(told[0].startsWith(QStringLiteral("リプレイを保存できません: cannot create the "
                                                  "folder ")))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].endsWith(QStringLiteral("Not a directory\n\nハイスコアと設定はいつもど"
                                                "おり保存されます。保存できないリプレイのことは、"
                                                "ゲームを起動し直すまでもうお知らせしません。")))
        << told[0].toStdString();
    // Both games' rows are in the store.
    TSettings settings;
    THiScore stored{};
    LoadSettingsFile(Folder.StoreFile().toStdString(), settings, stored);
    EXPECT_EQ(std::string(stored.FullName[0][1].data()), "Zoë");
}

// On a disk with one block free, the record goes first: the run's row is saved, its replay
// kept, and the last game's replay takes the room of the oldest last games kept before.
TEST_F(WindowReplayTest, OnANearlyFullDiskTheRecordIsSavedBeforeAnyReplay) {
    const test::TNearlyFullDisk disk;
    if (!disk.Why.empty()) GTEST_SKIP() << disk.Why;
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(disk.Path().string()));
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(disk.Path().string()));
    const std::string store = (disk.Path() / "Kelvane" / "Vostral.reg").string();
    std::string why;
    const auto shelf = TReplayShelf::Open(disk.Path() / "vostral" / "replays", why);
    ASSERT_TRUE(shelf) << why;
    // Three games kept before, a block each; their bytes are never watched here.
    const std::size_t block = std::min(disk.BlockBytes(), TReplayShelf::MaxReplayBytes);
    for (std::uint8_t game = 1; game <= 3; ++game)
        ASSERT_TRUE(shelf->KeepLastGame(std::vector<std::uint8_t>(block, game),
                                        1'700'000'000'000 + game, why))
            << why;
    const QStringList captions = PlayOneGame(
        QStringLiteral("Full"), [&] { ASSERT_TRUE(disk.Fill(1)); }, store);
    ASSERT_GT(Record.Point[0][0], 0)
        << "the run entered no row: " << captions.join(',').toStdString();

    // The row is in the store, as the window held it.
    TSettings settings;
    THiScore stored{};
    LoadSettingsFile(store, settings, stored);
    EXPECT_EQ(stored.Point, Record.Point);
    // Its replay and the game's are kept; the oldest games kept before gave their room.
    const std::vector<TKeptReplay> kept = shelf->List(Record);
    std::vector<std::uint8_t> marks;
    for (const TKeptReplay& replay : kept) {
        const auto bytes = shelf->Read(replay, why);
        ASSERT_TRUE(bytes) << why;
        marks.push_back(replay.Kind == TKeptReplay::LastGame && bytes->front() <= 3 ? bytes->front()
                                                                                    : 0);
        if (bytes->front() > 3) {
            auto watch = std::make_unique<TReplayWatch>();
            EXPECT_EQ(test::InEnglish(watch->Open(*bytes)), "") << replay.File;
        }
    }
    ASSERT_GE(kept.size(), 3u);
    EXPECT_EQ(kept[0].Kind, TKeptReplay::TableRow);
    EXPECT_EQ(kept[1].Kind, TKeptReplay::LastGame);
    EXPECT_EQ(marks[1], 0) << "the latest last game is the one just played";
    EXPECT_EQ(marks.back(), 3) << "the newest of the games kept before stays";
}

} // namespace
} // namespace vostral
