// The window keeps its settings in the store: the picture paths, its place and size, and the
// records, read when it is made and written when it closes; a new record is written at once.
#include "GameProbe.h"
#include "GameView.h"
#include "MainForm.h"
#include "RegistryFile.h"
#include "Settings.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>

namespace vostral {
namespace {

class WindowSettingsTest : public ::testing::Test {
protected:
    // The settings as the store file holds them now.
    TSettings Stored(THiScore& record) {
        TRegistryFile store(Folder.StoreFile().toStdString());
        TSettings settings;
        LoadSettings(store, settings, record);
        return settings;
    }

    void WriteStore(const char* text) {
        QDir().mkpath(Folder.Path() + QStringLiteral("/Kelvane"));
        std::ofstream(Folder.StoreFile().toStdString()) << text;
    }

    test::WindowFolder Folder;
};

TEST_F(WindowSettingsTest, FirstStartWritesEveryValueWhenTheWindowCloses) {
    ASSERT_FALSE(QFile::exists(Folder.StoreFile()));
    QRect closedAt;
    {
        TfmMain form;
        form.move(40, 30);
        closedAt = QRect(form.pos(), form.size());
        form.Game.ChangeRecord([](THiScore& record) { record.Point[0][0] = 23450; });
    }
    ASSERT_TRUE(QFile::exists(Folder.StoreFile()));
    THiScore record{};
    const TSettings settings = Stored(record);
    EXPECT_EQ(settings.MainPicture, "Shogi.bmp");
    EXPECT_EQ(settings.BoardPicture, "Board.bmp");
    EXPECT_TRUE(settings.Form.Stored);
    EXPECT_EQ(
        QRect(settings.Form.Left, settings.Form.Top, settings.Form.Width, settings.Form.Height),
        closedAt);
    EXPECT_EQ(record.Point[0][0], 23450);
}

TEST_F(WindowSettingsTest, NextStartOpensWhereTheWindowWasClosedWithItsSize) {
    {
        TfmMain form;
        form.move(50, 60);
        form.resize(600, 500);
    }
    TfmMain form;
    EXPECT_EQ(form.pos(), QPoint(50, 60));
    EXPECT_EQ(form.size(), QSize(600, 500));
}

TEST_F(WindowSettingsTest, StoredWidthAloneKeepsTheDesignPlaceAndHeight) {
    WriteStore("Windows Registry Editor Version 5.00\n\n"
               "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form]\n"
               "\"Width\"=dword:000001f4\n");
    TfmMain form;
    EXPECT_EQ(form.pos(), QPoint(TFormBounds::DesignLeft, TFormBounds::DesignTop));
    EXPECT_EQ(form.size(), QSize(500, TFormBounds::DesignHeight));
}

TEST_F(WindowSettingsTest, StoredPicturePathsAreTheOnesUsed) {
    QFile::copy(Folder.Path() + QStringLiteral("/Shogi.bmp"),
                Folder.Path() + QStringLiteral("/Pieces.bmp"));
    QFile::remove(Folder.Path() + QStringLiteral("/Shogi.bmp"));
    WriteStore("Windows Registry Editor Version 5.00\n\n"
               "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Picture]\n"
               "\"Main\"=\"Pieces.bmp\"\n");
    TfmMain form;
    EXPECT_EQ(form.Host.MainPicture, QStringLiteral("Pieces.bmp"));
    EXPECT_EQ(form.Host.BoardPicture, QStringLiteral("Board.bmp"));
    EXPECT_FALSE(form.Host.Charas.empty());
}

TEST_F(WindowSettingsTest, StoreThatCannotBeReadKeepsTheGameFromStartingAndSaysWhere) {
    WriteStore("Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\n");
    try {
        TfmMain form;
        FAIL() << "the window was made from a store it could not read";
    } catch (const ERegistryException& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("Vostral.reg"), std::string::npos) << message;
        EXPECT_NE(message.find('3'), std::string::npos) << message; // the line
    }
}

TEST_F(WindowSettingsTest, ANewRecordIsWrittenAtOnce) {
    TfmMain form;
    form.Game.ChangeRecord([&](THiScore& kept) {
        kept.MaxStage = 4;
        form.Host.HiScoreChanged(kept);
    });
    THiScore record{};
    Stored(record);
    EXPECT_EQ(record.MaxStage, 4);
}

// A termination signal closes every window; one that comes while the name of a new record is
// asked for ends the program without a further box, and the record is kept all the same.
TEST_F(WindowSettingsTest, ClosingWhileTheNameIsAskedKeepsTheRecordAndOpensNoOtherBox) {
    TfmMain form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    form.Game.AwaitRanking(0, 20000, 0); // a normal-mode game is over and waits to be ranked
    int boxes = 0;
    test::WhenModalOpens(
        [&](QWidget& dialog) {
            ++boxes;
            QApplication::closeAllWindows();
            // Anything that opens after this would keep the program alive: close and count it.
            test::WhenModalOpens(
                [&](QWidget& other) {
                    ++boxes;
                    other.close();
                },
                &form, &dialog);
        },
        &form);
    form.TimerTimer();
    QTest::qWait(100);
    EXPECT_EQ(boxes, 1);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Timer->isActive());
    EXPECT_EQ(form.Game.View().State(), 0);
    THiScore record{};
    Stored(record);
    EXPECT_EQ(record.Point[0][0], 20000);
}

// The game-over box is open when the window closes (its close box, a termination signal): the
// finished run is ranked as a cancelled name dialog would rank it, with no further box.
TEST_F(WindowSettingsTest, ClosingAtTheGameOverBoxRanksTheRun) {
    int boxes = 0;
    QString firstBox;
    {
        TfmMain form;
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_Return); // a normal-mode game
        ASSERT_EQ(form.Game.View().State(), 1);
        form.Game.SetScore(25000);
        test::Probe(form.Game).Cells()[5][0]->Kind =
            TGame::Piece; // the entry cell is taken: the game is over
        test::WhenModalOpens(
            [&](QWidget& box) {
                ++boxes;
                firstBox = box.windowTitle();
                QApplication::closeAllWindows();
                test::WhenModalOpens(
                    [&](QWidget& other) {
                        ++boxes;
                        other.close();
                    },
                    &form, &box);
            },
            &form);
        form.TimerTimer();
        QTest::qWait(100);
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.Game.View().State(), 10) << "the run waits for its ranking";
    } // the window goes
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(firstBox, QStringLiteral("ゲームオーバー"));
    THiScore record{};
    Stored(record);
    EXPECT_EQ(record.Point[0][0], 25000);
    EXPECT_EQ(record.Name[0][0][0], '\0') << "no name was confirmed in this run";
}

// Two windows on one store: A and B each enter a row, A closes, B closes; the file keeps both
// rows, and the settings of the window that closed last.
TEST_F(WindowSettingsTest, TwoWindowsKeepEachOthersRows) {
    {
        auto a = std::make_unique<TfmMain>();
        auto b = std::make_unique<TfmMain>();
        a->Game.ChangeRecord([](THiScore& record) { record.Point[0][9] = 1500; });
        a->Game.ChangeRecord([&](THiScore& kept) {
            kept.MaxStage = 4;
            a->Host.HiScoreChanged(kept);
        });
        b->Game.ChangeRecord([&](THiScore& kept) {
            kept.Point[0][9] = 1200;
            b->Host.HiScoreChanged(kept);
        });
        // B now holds the merge, and offers the stages that A unlocked.
        EXPECT_EQ(b->Game.Record().Point[0][9], 1500);
        EXPECT_EQ(b->Game.Record().MaxStage, 4);
        EXPECT_TRUE(b->Game.View().StageItem(4).Visible);
        a->move(10, 20);
        a.reset();
        b->move(30, 40);
        b.reset();
    }
    THiScore record{};
    const TSettings settings = Stored(record);
    EXPECT_EQ(record.Point[0][8], 2000);
    EXPECT_EQ(record.Point[0][9], 1500);
    EXPECT_EQ(settings.Form.Left, 30);
    // B's row fell out only because A's is better: with room for both, both stay.
    {
        auto a = std::make_unique<TfmMain>();
        auto b = std::make_unique<TfmMain>();
        a->Game.ChangeRecord([&](THiScore& kept) {
            kept.Point[0][0] = 50000;
            a->Host.HiScoreChanged(kept);
        });
        b->Game.ChangeRecord([&](THiScore& kept) {
            kept.Point[0][1] = 9500;
            b->Host.HiScoreChanged(kept);
        });
    }
    Stored(record);
    EXPECT_EQ(record.Point[0][0], 50000);
    EXPECT_EQ(record.Point[0][1], 10000);
    EXPECT_EQ(record.Point[0][2], 9500);
}

// Another program holds the store's lock past the patience while the window records a run and
// then closes on a termination signal: the run waits beside the store, the close does not wait
// the whole patience a second time, and the next window shows the run and saves it into the
// store, leaving no pending file behind.
TEST_F(WindowSettingsTest, AHeldLockKeepsTheRunForTheNextSaveAndIsWaitedForOnce) {
    using namespace std::chrono_literals;
    const std::string store = Folder.StoreFile().toStdString();
    QDir().mkpath(Folder.Path() + QStringLiteral("/Kelvane"));
    auto held = std::make_unique<TStoreLock>(store);
    std::chrono::steady_clock::duration waited{};
    {
        TfmMain form;
        form.TerminationSignal(); // errors go to standard error: no box waits for a click
        const auto before = std::chrono::steady_clock::now();
        form.Game.ChangeRecord([&](THiScore& kept) {
            kept.Point[0][0] = 23450;
            form.Host.HiScoreChanged(kept);
        });                 // waits the patience, then keeps the record aside
        form.FormDestroy(); // tries once
        waited = std::chrono::steady_clock::now() - before;
        EXPECT_TRUE(form.SaveFailed()) << "the window's bounds were not saved";
    }
    EXPECT_GE(waited, TStoreLock::Patience);
    EXPECT_LT(waited, 2 * TStoreLock::Patience - 1s) << "the close waited a second time";
    held.reset();

    TfmMain next;
    EXPECT_EQ(next.Game.Record().Point[0][0], 23450) << "the start shows the kept run";
    next.Game.ChangeRecord([&](THiScore& kept) {
        kept.MaxStage = 3;
        next.Host.HiScoreChanged(kept);
    });
    THiScore record{};
    Stored(record);
    EXPECT_EQ(record.Point[0][0], 23450);
    EXPECT_EQ(QDir(Folder.Path() + QStringLiteral("/Kelvane"))
                  .entryList({QStringLiteral("Vostral.reg.pending-*")}, QDir::Files | QDir::Hidden),
              QStringList());
}

// A save killed half-way left its temporary file: the next start removes it.
TEST_F(WindowSettingsTest, TheStartRemovesWhatAKilledSaveLeftBehind) {
    WriteStore("Windows Registry Editor Version 5.00\n");
    const QString leftover = Folder.Path() + QStringLiteral("/Kelvane/.Vostral.reg.xY9z8W");
    {
        QFile file(leftover);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("half a store");
    }
    TfmMain form;
    EXPECT_FALSE(QFile::exists(leftover));
}

} // namespace
} // namespace vostral
