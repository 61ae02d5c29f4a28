// The window's assists: View > 補助表示 turns each on and off in the game, the window keeps
// them for the next start, and a game played with one is marked in its table row, through a
// save, another window's save merged in and a restart.
#include "MainForm.h"

#include "GameView.h"
#include "SettingsFile.h"
#include "ShownWindow.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vostral {
namespace {

class AssistsWindowTest : public test::TShownWindow {
protected:
    static QAction& Item(TfmMain& form, const char* name) {
        auto* action = form.findChild<QAction*>(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return *action;
    }

    // The three items' checks, landing, moves and promotion lines, as bits.
    static std::uint32_t Checked(TfmMain& form) {
        return (Item(form, "mnAssistLanding").isChecked() ? asLanding : 0u) |
               (Item(form, "mnAssistMoves").isChecked() ? asMoves : 0u) |
               (Item(form, "mnAssistPromotion").isChecked() ? asPromotion : 0u);
    }

    // A game started, given this score after a few ticks, stopped and ranked; the name dialog
    // is answered as cancelled, and every box with OK. Returns what the boxes said.
    static QStringList PlayIntoTheTable(TfmMain& form, std::int32_t point,
                                        const char* assistMidway = nullptr) {
        return test::OkEveryBox([&] {
            Item(form, "mnStart").trigger();
            form.TimerTimer();
            if (assistMidway != nullptr) {
                // On for a moment of the run only: the run is still marked.
                Item(form, assistMidway).trigger();
                Item(form, assistMidway).trigger();
            }
            form.TimerTimer();
            form.Game.SetScore(point);
            Item(form, "mnGameCancel").trigger();
            form.TimerTimer(); // the ranking
        });
    }

    // The marked rows of the normal table, by score.
    static std::vector<std::int32_t> MarkedRows(const THiScore& record) {
        std::vector<std::int32_t> marked;
        for (int r = 0; r < THiScore::Rows; ++r)
            if (record.Assisted[0][static_cast<std::size_t>(r)])
                marked.push_back(record.Point[0][static_cast<std::size_t>(r)]);
        return marked;
    }

    THiScore Stored() const {
        TSettings settings;
        THiScore record{};
        LoadSettingsFile(Folder.StoreFile().toStdString(), settings, record);
        return record;
    }
};

TEST_F(AssistsWindowTest, TheItemsTurnTheAssistsOnAndOffAndAreKeptForTheNextStart) {
    EXPECT_EQ(Checked(*Form), 0u);
    EXPECT_EQ(Form->Game.View().Assists(), 0u);
    Item(*Form, "mnAssistLanding").trigger();
    Item(*Form, "mnAssistPromotion").trigger();
    EXPECT_EQ(Form->Game.View().Assists(), asLanding | asPromotion);
    Item(*Form, "mnAssistLanding").trigger();
    EXPECT_EQ(Form->Game.View().Assists(), asPromotion);
    EXPECT_EQ(Checked(*Form), asPromotion);
    Form.reset(); // closed: the settings are kept
    Form = std::make_unique<TfmMain>();
    EXPECT_EQ(Checked(*Form), asPromotion);
    EXPECT_EQ(Form->Game.View().Assists(), asPromotion);
}

TEST_F(AssistsWindowTest, AGameWithAnAssistIsMarkedInItsRowThroughASaveAMergeAndARestart) {
    PlayIntoTheTable(*Form, 15000);
    Item(*Form, "mnAssistMoves").trigger();
    PlayIntoTheTable(*Form, 16000);
    Item(*Form, "mnAssistMoves").trigger();
    PlayIntoTheTable(*Form, 17000, "mnAssistLanding");
    EXPECT_EQ(MarkedRows(Form->Game.Record()), (std::vector<std::int32_t>{17000, 16000}));
    EXPECT_EQ(MarkedRows(Stored()), (std::vector<std::int32_t>{17000, 16000}));
    {
        // Another window, started meanwhile, plays a game of its own without: its save keeps
        // the first window's marks, and its own row is unmarked.
        TfmMain other;
        other.show();
        PlayIntoTheTable(other, 16500);
        EXPECT_EQ(MarkedRows(other.Game.Record()), (std::vector<std::int32_t>{17000, 16000}));
        test::Probe(other.Game).Timer().Enabled = false;
    }
    PlayIntoTheTable(*Form, 100); // into no table: the save merges the other window's row in
    EXPECT_EQ(MarkedRows(Stored()), (std::vector<std::int32_t>{17000, 16000}));
    test::Probe(Form->Game).Timer().Enabled = false;
    Form.reset();
    Form = std::make_unique<TfmMain>(); // the game started again
    EXPECT_EQ(MarkedRows(Form->Game.Record()), (std::vector<std::int32_t>{17000, 16000}));
    const QStringList said = test::OkEveryBox([&] { Item(*Form, "mnHiScoreNormal").trigger(); });
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].contains(QStringLiteral("17000点")));
    for (const QString& line : said[0].split(QLatin1Char('\n'))) {
        const bool marked =
            line.contains(QStringLiteral("17000点")) || line.contains(QStringLiteral("16000点"));
        EXPECT_EQ(line.endsWith(QStringLiteral("（補助あり）")), marked) << line.toStdString();
    }
}

} // namespace
} // namespace vostral
