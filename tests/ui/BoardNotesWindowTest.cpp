// The notes the window draws over its board: the pause veils the board with its word and key
// and goes with the resume; a stage played has its band of goal at the top. Read from the
// picture the board shows, on the plain maroon board of the test folder.
#include "GameView.h"
#include "ImageView.h"
#include "ShownWindow.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QTest>

#include <gtest/gtest.h>

namespace vostral {
namespace {

using NotesWindowTest = test::TShownWindow;

// The pixels of the board's picture in rows [top, bottom) that are near white, as the notes'
// letters are and nothing of the plain board or the empty rows is.
int LightPixels(const QImage& shown, int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb colour = test::ColourAt(shown, x, y);
            if (qRed(colour) > 200 && qGreen(colour) > 200 && qBlue(colour) > 200) ++count;
        }
    return count;
}

// Well inside a cell of row 9 that the pair never reaches in these tests: the board's own
// maroon, or that seen through a note's band.
QRgb EmptyCellColour(const QImage& shown) {
    return test::ColourAt(shown, 35 * 1 - 17, 35 * 9 - 17);
}

void StartWithAPair(TfmMain& form) {
    QTest::keyClick(&form, Qt::Key_Return);
    for (int i = 0; i < 3 && form.Game.View().State() != gsPairFalling; ++i)
        form.TimerTimer();
    ASSERT_EQ(form.Game.View().State(), gsPairFalling);
}

TEST_F(NotesWindowTest, PauseIsShownOnTheBoardUntilTheGameGoesOn) {
    StartWithAPair(*Form);
    const QRgb maroon = EmptyCellColour(Form->Board->Picture());
    ASSERT_EQ(LightPixels(Form->Board->Picture(), 110, 200), 0);

    QTest::keyClick(Form.get(), Qt::Key_Escape);
    ASSERT_FALSE(Form->Timer->isActive());
    const QImage paused = Form->Board->Picture();
    // The board shows through the veil, darker; the word and the key to go on lie over it.
    const QRgb veiled = EmptyCellColour(paused);
    EXPECT_LT(qRed(veiled), qRed(maroon));
    EXPECT_GT(qRed(veiled), 0);
    EXPECT_GT(LightPixels(paused, 118, 162), 100) << "一時停止";
    EXPECT_GT(LightPixels(paused, 176, 192), 20) << "Esc で再開";

    QTest::keyClick(Form.get(), Qt::Key_Escape);
    ASSERT_TRUE(Form->Timer->isActive());
    EXPECT_EQ(EmptyCellColour(Form->Board->Picture()), maroon);
    EXPECT_EQ(LightPixels(Form->Board->Picture(), 110, 200), 0);
}

// A language chosen while paused: the board says so in that language at once.
TEST_F(NotesWindowTest, ThePauseSpeaksTheLanguageChosenAtOnce) {
    StartWithAPair(*Form);
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    const QImage japanese = Form->Board->Picture();
    ASSERT_GT(LightPixels(japanese, 118, 162), 100);
    Form->findChild<QAction*>(QStringLiteral("mnLanguageEn"))->trigger();
    const QImage english = Form->Board->Picture();
    EXPECT_GT(LightPixels(english, 118, 162), 100) << "Paused";
    EXPECT_NE(english.copy(0, 118, 316, 80), japanese.copy(0, 118, 316, 80));
    Form->findChild<QAction*>(QStringLiteral("mnLanguageJa"))->trigger();
    EXPECT_EQ(Form->Board->Picture().copy(0, 118, 316, 80), japanese.copy(0, 118, 316, 80));
}

TEST_F(NotesWindowTest, AStagePlayedShowsItsGoalAtTheTop) {
    // The stage chosen shows its layout, and no band before it is played.
    Form->Game.Command(TCommand::Stage, 7);
    ASSERT_EQ(Form->Game.View().Stage(), 7);
    Form->Host.DrawBoard();
    const QImage chosen = Form->Board->Picture();
    const QRgb maroon = test::ColourAt(chosen, 2, 9);
    EXPECT_EQ(LightPixels(chosen, 0, 18), 0);

    StartWithAPair(*Form);
    const QImage played = Form->Board->Picture();
    const QRgb banded = test::ColourAt(played, 2, 9);
    EXPECT_LT(qRed(banded), qRed(maroon));
    EXPECT_GT(LightPixels(played, 1, 17), 50) << "ステージ 7 — 目標の駒をすべて消す（残り 9）";
    // Below the band the board is as ever.
    EXPECT_EQ(test::ColourAt(played, 35 * 8 - 17, 26), test::ColourAt(chosen, 35 * 8 - 17, 26));
}

} // namespace
} // namespace vostral
