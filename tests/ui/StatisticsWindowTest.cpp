// The window's statistics over all games: every game that ends adds its figures to the store
// at once, two windows' games both count, and View > Statistics shows them.
#include "MainForm.h"

#include "GameView.h"
#include "SettingsFile.h"
#include "ShownWindow.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vostral {
namespace {

class StatisticsWindowTest : public test::TShownWindow {
protected:
    TStatistics Stored() const { return ReadStatisticsFile(Folder.StoreFile().toStdString()); }

    // The menu item of that name, chosen as the player chooses it.
    static void Choose(TfmMain& form, const char* item) {
        auto* action = form.findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // A game started and given up with this score after a few ticks; then ranked.
    static void PlayAndGiveUp(TfmMain& form, std::int32_t point) {
        Choose(form, "mnStart");
        for (int i = 0; i < 3; ++i)
            form.TimerTimer();
        form.Game.SetScore(point);
        test::OkEveryBox([&] {
            Choose(form, "mnGameCancel");
            form.TimerTimer(); // the ranking
        });
    }
};

TEST_F(StatisticsWindowTest, AGameThatEndsAddsItsFiguresAtOnce) {
    EXPECT_EQ(Stored().Games, 0);
    PlayAndGiveUp(*Form, 120);
    EXPECT_EQ(Form->Game.View().State(), gsWaiting);
    const TStatistics once = Stored();
    EXPECT_EQ(once.Games, 1);
    EXPECT_EQ(once.BestScore, 120);
    PlayAndGiveUp(*Form, 80);
    const TStatistics twice = Stored();
    EXPECT_EQ(twice.Games, 2);
    EXPECT_EQ(twice.BestScore, 120) << "the better of the two";
    EXPECT_GE(twice.PlaySeconds, once.PlaySeconds);
}

// Another window's game went into the store meanwhile: both count.
TEST_F(StatisticsWindowTest, TwoWindowsGamesBothCount) {
    PlayAndGiveUp(*Form, 100);
    {
        TfmMain other;
        PlayAndGiveUp(other, 300);
        test::Probe(other.Game).Timer().Enabled = false;
    }
    PlayAndGiveUp(*Form, 200);
    EXPECT_EQ(Stored().Games, 3);
    EXPECT_EQ(Stored().BestScore, 300);
}

TEST_F(StatisticsWindowTest, TheViewMenuShowsThemInTheLanguageShown) {
    PlayAndGiveUp(*Form, 120);
    auto* item = Form->findChild<QAction*>(QStringLiteral("mnStatistics"));
    ASSERT_NE(item, nullptr);
    QStringList said = test::OkEveryBox([&] { item->trigger(); });
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(
        said[0].startsWith(QStringLiteral("統計 | 遊んだゲーム：1 回\n遊んだ時間：0 時間 0 分 ")))
        << said[0].toStdString();
    EXPECT_TRUE(said[0].contains(QStringLiteral("\n最高得点：120 点\n最長連鎖：0\n")));
    Form->mnLanguageClick(TLanguage::English);
    said = test::OkEveryBox([&] { item->trigger(); });
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith(QStringLiteral("Statistics | Games played: 1\n")))
        << said[0].toStdString();
}

} // namespace
} // namespace vostral
