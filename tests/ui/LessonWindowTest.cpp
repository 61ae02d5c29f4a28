// The lesson in the window, played by key events into it: every step reached by the keys a
// newcomer presses, none of it kept as a replay; the title board's prompt; and the first
// start's offer of the lesson, made once and kept in the store.
#include "MainForm.h"

#include "CaptionPlan.h"
#include "GameProbe.h"
#include "GameView.h"
#include "SettingsFile.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace vostral {
namespace {

// The window on a clock the test moves a timer's beat at each tick.
class TLessonForm : public TfmMain {
public:
    TLessonForm() {
        Host.ReportedWallClock = [] { return TWallClock{1'800'000'000, 0}; };
        Host.ReportedMonotonicMs = [this] { return Now; };
    }
    std::int64_t Now = 0;
};

class LessonWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Show(); }

    void TearDown() override {
        test::Probe(Form->Game).Timer().Enabled = false;
        Form->Timer->stop();
        Form.reset();
    }

    void Show() {
        Form = std::make_unique<TLessonForm>();
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }

    int Step() const { return Form->Game.View().LessonStep(); }

    // Ticks the window's timer a beat at a time until done says so (at most two minutes of the
    // game's clock).
    bool TickUntil(const std::function<bool()>& done) {
        for (int tick = 0; tick < 1200 && !done(); ++tick) {
            Form->Now += TTimerModel::PlayInterval;
            Form->TimerTimer();
        }
        return done();
    }

    // The pair given time to fall clear of the entry row, where it cannot turn.
    void LetFall() {
        for (int tick = 0; tick < 30; ++tick) {
            Form->Now += TTimerModel::PlayInterval;
            Form->TimerTimer();
        }
    }

    void Key(Qt::Key key) { QTest::keyClick(Form.get(), key); }

    // The frame's pixel at the middle band, where the title board's prompt is written.
    QRgb PromptPixel() const {
        return test::ColourAt(Form->Host.bmpWork, 2, frame::PromptCaptionTop + 2);
    }

    bool StoreKeepsTheOffer() const {
        TSettings settings;
        THiScore record{};
        LoadSettingsFile(Folder.StoreFile().toStdString(), settings, record);
        return settings.LessonOffered;
    }

    test::WindowFolder Folder;
    std::unique_ptr<TLessonForm> Form;
};

TEST_F(LessonWindowTest, EveryStepIsReachedByTheKeys) {
    Key(Qt::Key_F2); // Help > Lesson
    ASSERT_EQ(Step(), 1);
    // 1: moved and turned.
    ASSERT_TRUE(TickUntil([&] { return Form->Game.View().State() == gsPairFalling; }));
    Key(Qt::Key_Left);
    LetFall();
    Key(Qt::Key_Z);
    QTest::keyPress(Form.get(), Qt::Key_Down);
    ASSERT_TRUE(TickUntil([&] { return Step() == 2; }));
    // 2 and 3: turned to face down, taken by the gold, then promoted.
    for (const int next : {3, 4}) {
        ASSERT_TRUE(TickUntil([&] { return Form->Game.View().State() == gsPairFalling; }));
        QTest::keyRelease(Form.get(), Qt::Key_Down);
        LetFall();
        Key(Qt::Key_Z);
        Key(Qt::Key_Z);
        QTest::keyPress(Form.get(), Qt::Key_Down);
        ASSERT_TRUE(TickUntil([&] { return Step() == next; })) << "step " << next - 1;
    }
    // 4, 5 and 6: dropped as they come: a chain, the obstruction pieces, the gauge's row.
    for (const int next : {5, 6, 7})
        ASSERT_TRUE(TickUntil([&] { return Step() == next; })) << "step " << next - 1;
    QTest::keyRelease(Form.get(), Qt::Key_Down);
    EXPECT_EQ(Form->Game.View().State(), gsWaiting);
    EXPECT_TRUE(Form->Game.View().Practice());
    // Nothing of the lesson was kept as a replay.
    EXPECT_TRUE(QDir(Folder.ReplayFolder()).entryList(QDir::Files).isEmpty());
    // Enter at the last step starts the player's own game.
    Key(Qt::Key_Return);
    EXPECT_EQ(Step(), 0);
    EXPECT_FALSE(Form->Game.View().Practice());
    EXPECT_EQ(Form->Game.View().State(), gsNextTurn);
}

TEST_F(LessonWindowTest, EscSkipsTheLessonForTheTitleBoard) {
    Key(Qt::Key_F2);
    ASSERT_TRUE(TickUntil([&] { return Form->Game.View().State() == gsPairFalling; }));
    Key(Qt::Key_Escape);
    EXPECT_EQ(Step(), 0);
    EXPECT_EQ(Form->Game.View().State(), gsWaiting);
    EXPECT_TRUE(Form->Game.View().TitleBoard());
    EXPECT_FALSE(Form->Timer->isActive());
}

// The window's first frame is the title board with its prompt, as the game has drawn nothing yet.
TEST_F(LessonWindowTest, TheTitleBoardShowsThePromptAndAGameDoesNot) {
    ASSERT_FALSE(Form->Host.bmpWork.isNull()) << "the first frame composed";
    EXPECT_NE(PromptPixel(), rendering::PlainBoardColour) << "the prompt's band";
    Key(Qt::Key_Return);
    ASSERT_TRUE(TickUntil([&] { return Form->Game.View().State() == gsPairFalling; }));
    Form->Host.DrawBoard();
    EXPECT_EQ(PromptPixel(), rendering::PlainBoardColour);
}

TEST_F(LessonWindowTest, TheFirstStartOffersTheLessonOnceAndTheStoreKeepsIt) {
    struct TCase {
        const char* Name;
        Qt::Key Answer; // the lesson taken, or a game begun instead
    };
    for (const TCase& c : {TCase{"lesson", Qt::Key_F2}, TCase{"game", Qt::Key_Return}}) {
        SCOPED_TRACE(c.Name);
        TearDown(); // the window that closes writes its settings
        QFile::remove(Folder.StoreFile());
        Show();
        EXPECT_TRUE(Form->Host.OfferLesson);
        EXPECT_TRUE(frame::BoardCaption(Form->Game.View(), false, Form->Host.OfferLesson).Offer);
        EXPECT_FALSE(StoreKeepsTheOffer());
        Key(c.Answer);
        EXPECT_FALSE(Form->Host.OfferLesson);
        EXPECT_TRUE(StoreKeepsTheOffer()) << "kept at once";
        // Back at the title board, the offer is not made again, nor in the next window.
        Key(Qt::Key_Escape);
        TearDown();
        Show();
        EXPECT_FALSE(Form->Host.OfferLesson);
    }
}

} // namespace
} // namespace vostral
