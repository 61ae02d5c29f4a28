// The window played from a game controller (SDL's virtual joystick, mapped as an Xbox 360 pad):
// Start and Back are Enter and Esc, the pad moves, turns and drops the pair, a pad unplugged
// mid-fall ends its fast drop, and the name dialog and the message boxes are answered from it.
#include "GameProbe.h"
#include "GameView.h"
#include "InputFrm.h"
#include "ShownWindow.h"
#include "UiTestSupport.h"
#include "VirtualPad.h"
#include "WindowPads.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vostral {
namespace {

using test::TVirtualPad;

class GamepadWindowTest : public test::TShownWindow {
protected:
    void SetUp() override {
        TShownWindow::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Form->Gamepads != nullptr; }, 2000));
        ASSERT_TRUE(Pads().Started());
        Pads().SetClock([this] { return NowMs; });
        Pad = std::make_unique<TVirtualPad>(test::PadModels[0]);
        Pads().CheckDevices();
        ASSERT_EQ(Pads().Count(), 1);
    }

    void TearDown() override {
        Pad.reset();
        TShownWindow::TearDown();
    }

    TGamepads& Pads() { return Form->Gamepads->Pads; }
    TGame& Game() { return Form->Game; }

    // Presses and lets go of a button, with a look at the pad after each.
    void Click(SDL_GameControllerButton button) {
        Hold(button, true);
        Hold(button, false);
    }

    void Hold(SDL_GameControllerButton button, bool down) {
        Pad->Set(button, down);
        NowMs += 10;
        Pads().Poll();
    }

    std::int64_t NowMs = 0;
    std::unique_ptr<TVirtualPad> Pad;
};

TEST_F(GamepadWindowTest, StartAndBackAreEnterAndEsc) {
    EXPECT_EQ(Game().View().State(), 0);
    Click(SDL_CONTROLLER_BUTTON_START);
    EXPECT_EQ(Game().View().State(), 1);
    EXPECT_TRUE(Form->Timer->isActive());
    Click(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_FALSE(Form->Timer->isActive());
    Click(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_TRUE(Form->Timer->isActive());
}

TEST_F(GamepadWindowTest, PadMovesTurnsAndDropsThePair) {
    Click(SDL_CONTROLLER_BUTTON_START);
    for (int i = 0; i < 3 && Game().View().State() != 2; ++i)
        Form->TimerTimer();
    ASSERT_EQ(Game().View().State(), 2);
    const TGame::TChara& pivot = *test::Probe(Game()).Falling()[0];
    const TGame::TChara& partner = *test::Probe(Game()).Falling()[1];
    const int column = pivot.X;

    Click(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(pivot.X, column - 1);
    Pad->Set(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    Pads().Poll();
    Pad->Set(SDL_CONTROLLER_AXIS_LEFTX, 0);
    Pads().Poll();
    EXPECT_EQ(pivot.X, column);

    // B turns clockwise: the partner goes from the right to below the pivot; A and the
    // D-pad's up turn back counter-clockwise.
    ASSERT_EQ(partner.X, pivot.X + 1);
    const int facing = pivot.Dir;
    Click(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(partner.X, pivot.X);
    EXPECT_EQ(partner.Y, pivot.Y + 1);
    EXPECT_EQ(pivot.Dir, (facing + 6) % 8);
    Click(SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(partner.X, pivot.X + 1);
    EXPECT_EQ(pivot.Dir, facing);
    Click(SDL_CONTROLLER_BUTTON_B);
    Click(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_EQ(partner.X, pivot.X + 1);
    EXPECT_EQ(partner.Y, pivot.Y);
    EXPECT_EQ(pivot.Dir, facing);

    Hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_TRUE(Game().Figures().FastDrop);
    Hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    EXPECT_FALSE(Game().Figures().FastDrop);
}

TEST_F(GamepadWindowTest, UnpluggedMidFallTheFastDropStops) {
    Click(SDL_CONTROLLER_BUTTON_START);
    for (int i = 0; i < 3 && Game().View().State() != 2; ++i)
        Form->TimerTimer();
    ASSERT_EQ(Game().View().State(), 2);
    Pad->Set(SDL_CONTROLLER_AXIS_LEFTY, 32767);
    Pads().Poll();
    ASSERT_TRUE(Game().Figures().FastDrop);

    Pad->Unplug();
    Pads().Poll();
    EXPECT_FALSE(Game().Figures().FastDrop);
    EXPECT_EQ(Pads().Count(), 0);
    EXPECT_FALSE(Pads().Polling());
    EXPECT_EQ(Game().View().State(), 2);
    EXPECT_TRUE(Form->Timer->isActive());
    Form->TimerTimer(); // the game goes on
    EXPECT_TRUE(Form->Timer->isActive());

    // Plugged in again, it plays at once.
    Pad = std::make_unique<TVirtualPad>(test::PadModels[0]);
    Pads().CheckDevices();
    Hold(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_TRUE(Game().Figures().FastDrop);
}

// Start or A confirms the name, also with the focus on the cancel button; B cancels it.
TEST_F(GamepadWindowTest, NameDialogIsAnsweredFromThePad) {
    struct TCase {
        SDL_GameControllerButton Button;
        bool FocusOnCancel;
        const char* Typed;
        std::string Answer;
    };
    const TCase cases[] = {
        {SDL_CONTROLLER_BUTTON_A, false, "Hanako", "Hanako"},
        {SDL_CONTROLLER_BUTTON_START, true, "Jiro", "Jiro"},
        {SDL_CONTROLLER_BUTTON_B, false, "Saburo", "Jiro"},
        {SDL_CONTROLLER_BUTTON_BACK, false, "Shiro", "Jiro"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        bool answered = false;
        test::WhenModalOpens([&](QWidget& modal) {
            auto& form = dynamic_cast<TfmIpt&>(modal);
            form.edText->setText(QString::fromLatin1(c.Typed));
            if (c.FocusOnCancel) form.btnCancel->setFocus();
            Hold(c.Button, true);
            answered = !form.isVisible();
            // Should the pad not have answered, the dialog is closed so that the test ends.
            if (!answered) form.reject();
        });
        EXPECT_EQ(Form->Host.EnterName({.Id = TMessageId::FirstPlace}), c.Answer);
        EXPECT_TRUE(answered);
        Hold(c.Button, false);
    }
}

TEST_F(GamepadWindowTest, MessageBoxesAreClosedFromThePad) {
    for (const SDL_GameControllerButton button :
         {SDL_CONTROLLER_BUTTON_START, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B}) {
        SCOPED_TRACE(button);
        bool answered = false;
        test::WhenModalOpens([&](QWidget& modal) {
            ASSERT_NE(qobject_cast<QMessageBox*>(&modal), nullptr);
            Hold(button, true);
            answered = !modal.isVisible();
            if (!answered) modal.close();
        });
        Form->Host.ShowMessage({.Id = TMessageId::GameOver});
        EXPECT_TRUE(answered);
        Hold(button, false);
        // The press went to the box, not to the game behind it.
        EXPECT_EQ(Game().View().State(), 0);
    }
}

} // namespace
} // namespace vostral
