// The name dialog: its layout around the prompt, confirming and cancelling, and the title.
#include "InputBox.h"
#include "DesignFont.h"
#include "InputFrm.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace vostral {
namespace {

// One layout as input and expected result. Space goes to Arrange as the gap, EditWidth is the
// width given to the edit box first, and the other four are pixel positions worked out by hand in
// the case list below.
struct TLayoutCase {
    const char* Name;
    int Space;
    int EditWidth;
    int Width, EditLeft, OkLeft, CancelLeft;
};

// Test names and messages show a case by its name.
void PrintTo(const TLayoutCase& c, std::ostream* out) {
    *out << c.Name;
}

class InputBoxLayoutTest : public ::testing::TestWithParam<TLayoutCase> {};

// A prompt narrower than 166 pixels leaves the width to the edit box or the button pair.
TEST_P(InputBoxLayoutTest, PlacesTheControlsAroundTheEditAndButtons) {
    const TLayoutCase& c = GetParam();
    TfmIpt form;
    // Font and text both go in before adjustSize, which sizes the label to them; Arrange then
    // works from that size.
    form.setFont(DesignFont());
    form.lbCaption->setText(QStringLiteral("Name"));
    form.lbCaption->adjustSize();
    // At a gap of 16 the button pair needs 198, and 198 − 2·16 = 166, so up to there the prompt
    // does not widen the form. The prompt's real width depends on the font, hence a check and not
    // an assumption.
    ASSERT_LE(form.lbCaption->width(), 166);
    if (c.EditWidth != 0) form.edText->resize(c.EditWidth, form.edText->height());
    TInputBox::Arrange(form, c.Space);

    EXPECT_EQ(form.width(), c.Width);
    EXPECT_EQ(form.edText->x(), c.EditLeft);
    EXPECT_EQ(form.btnOK->x(), c.OkLeft);
    EXPECT_EQ(form.btnCancel->x(), c.CancelLeft);
    EXPECT_EQ(form.lbCaption->pos(), QPoint(c.Space, c.Space));
    // The rows stack downwards with one gap between them. With a gap of 16 and a label h high, the
    // edit box is at 32 + h, the buttons at 72 + h, and the form is 113 + h high.
    const int editTop = c.Space + form.lbCaption->height() + c.Space;
    EXPECT_EQ(form.edText->y(), editTop);
    EXPECT_EQ(form.btnOK->y(), editTop + 24 + c.Space);
    EXPECT_EQ(form.btnCancel->y(), form.btnOK->y());
    EXPECT_EQ(form.height(), form.btnOK->y() + 25 + c.Space);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, InputBoxLayoutTest,
    ::testing::Values(
        // 2·75 + 3·16 = 198; the edit at 99 − 60, OK at 99 − 75 − 8, Cancel at 99 + 8.
        TLayoutCase{"Defaults", 16, 121, 198, 39, 16, 107},
        // Half-gaps of 7: the buttons stand 14 pixels apart, not 15.
        TLayoutCase{"OddSpace", 15, 121, 195, 37, 15, 104},
        // EditWidth 0 keeps the design width of 121.
        TLayoutCase{"EditWidthZero", 16, 0, 198, 39, 16, 107},
        // A wide edit box decides the width: 200 + 2·16.
        TLayoutCase{"WideEdit", 16, 200, 232, 16, 33, 124}),
    [](const ::testing::TestParamInfo<TLayoutCase>& name) { return std::string(name.param.Name); });

// Past 166 pixels the prompt takes over the width. A prompt of 300 gives a form of 332, with the
// edit box centred at 166 − 60 = 106.
TEST(InputBoxLayout, LongPromptDecidesTheWidth) {
    TfmIpt form;
    form.setFont(DesignFont());
    form.lbCaption->setText(QStringLiteral("名前を入力してください。名前を入力してください。"));
    form.lbCaption->adjustSize();
    const int promptWidth = form.lbCaption->width();
    ASSERT_GT(promptWidth, 166);
    TInputBox::Arrange(form, 16);
    EXPECT_EQ(form.width(), promptWidth + 32);
    EXPECT_EQ(form.edText->x(), form.width() / 2 - 60);
}

// Counts hidden dialogs too, because topLevelWidgets lists every top-level widget: a dialog that
// was only hidden and not destroyed still shows up here.
int OpenDialogs() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<TfmIpt*>(window) != nullptr) ++count;
    return count;
}

// Runs real questions through TInputBox. A test sets up Box, passes Ask the user's behaviour as a
// function, then checks the result, Box and what Seen noted before that behaviour began.
class InputBoxTest : public ::testing::Test {
protected:
    InputBoxTest() {
        Box.Caption = QStringLiteral("Name");
        Box.Font = DesignFont();
    }

    // Opens the dialog and lets answer act on it; returns Execute's result.
    bool Ask(std::function<void(TfmIpt&)> answer) {
        // Handed over before Execute, because the dialog is open only while Execute runs and the
        // answer has to come from inside that call.
        test::WhenModalOpens([this, answer = std::move(answer)](QWidget& modal) {
            auto* form = qobject_cast<TfmIpt*>(&modal);
            if (form == nullptr) {
                // The answer is skipped for a foreign window, which is closed so that it does not
                // keep the test waiting.
                ADD_FAILURE() << "the open modal window is not the name dialog";
                modal.close();
                return;
            }
            // Noted before the answer acts, so Offered is the text the dialog opened with and not
            // what the test types.
            Seen = {form->windowTitle(), form->width(), form->edText->text(),
                    form->focusWidget() == form->edText, form->font().pixelSize()};
            answer(*form);
        });
        return Box.Execute();
    }

    // Plain copies of the dialog's state, since the form itself is gone once Execute has returned.
    struct TSeen {
        QString Title;
        int Width = 0;
        QString Offered;
        bool EditHasFocus = false;
        // Qt gives −1 here for a font whose size was set in points.
        int FontPixels = 0;
    };

    TInputBox Box;
    TSeen Seen;
};

TEST_F(InputBoxTest, EnterConfirmsAndKeepsTheEntry) {
    Box.Text = QStringLiteral("Hanako");
    const bool confirmed = Ask([](TfmIpt& form) {
        // Emptied first, so that the entry is exactly the typed name wherever the cursor or
        // selection stood.
        form.edText->clear();
        QTest::keyClicks(form.edText, QStringLiteral("Taro"));
        QTest::keyClick(form.edText, Qt::Key_Return);
    });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(Box.Text, QStringLiteral("Taro"));
    EXPECT_EQ(Seen.Offered, QStringLiteral("Hanako"));
    // The short prompt leaves the width to the buttons: 2·75 + 3·16.
    EXPECT_EQ(Seen.Width, 198);
    EXPECT_EQ(Seen.FontPixels, 16);
}

// Typing changes the edit box alone; Box.Text takes the entry only on confirming, so the typed
// letters must not reach it.
TEST_F(InputBoxTest, EscapeCancelsAndLeavesTheTextAlone) {
    Box.Text = QStringLiteral("Hanako");
    const bool confirmed = Ask([](TfmIpt& form) {
        QTest::keyClicks(form.edText, QStringLiteral("xyz"));
        QTest::keyClick(form.edText, Qt::Key_Escape);
    });
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(Box.Text, QStringLiteral("Hanako"));
}

TEST_F(InputBoxTest, CancelButtonCancels) {
    Box.Text = QStringLiteral("Hanako");
    EXPECT_FALSE(Ask([](TfmIpt& form) { form.btnCancel->click(); }));
    EXPECT_EQ(Box.Text, QStringLiteral("Hanako"));
}

// Enter and Space press the button that has the focus; Enter presses OK only while the focus
// is in the edit box.
struct TFocusedKeyCase {
    const char* Name;
    int Tabs; // from the edit box: 1 reaches OK, 2 the cancel button
    Qt::Key Key;
    // Also decides which name Box.Text must hold afterwards: the entered Taro, or the earlier
    // Hanako.
    bool Confirmed;
};

void PrintTo(const TFocusedKeyCase& c, std::ostream* out) {
    *out << c.Name;
}

// Takes its parameter through WithParamInterface because InputBoxTest already derives from Test;
// TestWithParam would bring in a second Test base.
class InputBoxFocusedKeyTest : public InputBoxTest,
                               public ::testing::WithParamInterface<TFocusedKeyCase> {};

TEST_P(InputBoxFocusedKeyTest, PressesTheFocusedButton) {
    Box.Text = QStringLiteral("Hanako");
    QString focused;
    // Capturing by reference is sound because Ask returns only after Execute has, while focused
    // still exists.
    const bool confirmed = Ask([&](TfmIpt& form) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        form.edText->setText(QStringLiteral("Taro"));
        // The focus is looked up again for each Tab: with Tabs at 2 the first goes to the edit box
        // and the second to OK.
        for (int i = 0; i < GetParam().Tabs; ++i)
            QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        // Read before the key is sent, as that key may end the dialog.
        focused = form.focusWidget()->objectName();
        QTest::keyClick(form.focusWidget(), GetParam().Key);
        // A key that pressed nothing leaves the dialog open: end it as a cancel.
        if (form.isVisible()) form.reject();
    });
    // Makes sure the tab order led to the intended widget, so that Confirmed is judged for the
    // right button.
    EXPECT_EQ(focused, GetParam().Tabs == 0   ? QStringLiteral("edText")
                       : GetParam().Tabs == 1 ? QStringLiteral("btnOK")
                                              : QStringLiteral("btnCancel"));
    EXPECT_EQ(confirmed, GetParam().Confirmed);
    EXPECT_EQ(Box.Text, GetParam().Confirmed ? QStringLiteral("Taro") : QStringLiteral("Hanako"));
}

// Qt has separate codes for the main Return key and the keypad's Enter, so both are tried in the
// edit box and on the cancel button.
INSTANTIATE_TEST_SUITE_P(
    Keys, InputBoxFocusedKeyTest,
    ::testing::Values(TFocusedKeyCase{"EnterInTheEdit", 0, Qt::Key_Return, true},
                      TFocusedKeyCase{"KeypadEnterInTheEdit", 0, Qt::Key_Enter, true},
                      TFocusedKeyCase{"EnterOnOK", 1, Qt::Key_Return, true},
                      TFocusedKeyCase{"SpaceOnOK", 1, Qt::Key_Space, true},
                      TFocusedKeyCase{"EnterOnCancel", 2, Qt::Key_Return, false},
                      TFocusedKeyCase{"KeypadEnterOnCancel", 2, Qt::Key_Enter, false},
                      TFocusedKeyCase{"SpaceOnCancel", 2, Qt::Key_Space, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// After a visit to the cancel button, Enter in the edit box confirms again.
TEST_F(InputBoxTest, BackInTheEditEnterConfirmsAgain) {
    const bool confirmed = Ask([](TfmIpt& form) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
        form.edText->setText(QStringLiteral("Taro"));
        QTest::keyClick(form.edText, Qt::Key_Tab);
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        // Proves that the focus really left the edit box before it is brought back.
        EXPECT_EQ(form.focusWidget(), form.btnCancel);
        form.edText->setFocus();
        QTest::keyClick(form.edText, Qt::Key_Return);
        // An Enter that did nothing would leave Execute waiting; rejecting ends it, and the check
        // for confirmation then fails.
        if (form.isVisible()) form.reject();
    });
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(Box.Text, QStringLiteral("Taro"));
}

TEST_F(InputBoxTest, ConfirmedEmptyEntryIsAnAnswer) {
    Box.Text = QStringLiteral("Hanako");
    EXPECT_TRUE(Ask([](TfmIpt& form) {
        form.edText->clear();
        form.btnOK->click();
    }));
    // Qt compares a null and an empty QString as equal, so either passes.
    EXPECT_EQ(Box.Text, QString());
}

TEST_F(InputBoxTest, EmptyTitleBecomesTheApplicationsName) {
    ASSERT_TRUE(Box.Title.isEmpty());
    Ask([](TfmIpt& form) { form.btnOK->click(); });
    EXPECT_EQ(Seen.Title, QStringLiteral("Vostral"));
    // Execute also writes the name it filled in back to Box.Title, so a later question with the
    // same Box no longer starts from an empty title.
    EXPECT_EQ(Box.Title, QStringLiteral("Vostral"));

    Box.Title = QStringLiteral("ハイスコアです！！！");
    Ask([](TfmIpt& form) { form.btnOK->click(); });
    EXPECT_EQ(Seen.Title, QStringLiteral("ハイスコアです！！！"));
}

TEST_F(InputBoxTest, EditBoxHasTheFocusWhenTheDialogOpens) {
    Ask([](TfmIpt& form) { form.btnOK->click(); });
    // focusWidget is asked of the form itself, so this holds even if the window is not the active
    // one.
    EXPECT_TRUE(Seen.EditHasFocus);
}

TEST_F(InputBoxTest, EveryQuestionHasAFreshDialogThatIsGoneAfterwards) {
    Ask([](TfmIpt& form) { form.btnOK->click(); });
    // Checked straight after Execute, so a dialog still waiting for a deferred deletion would be
    // counted.
    EXPECT_EQ(OpenDialogs(), 0);
    // A closed dialog leaves nothing behind that the next question could find.
    Ask([](TfmIpt& form) { form.btnCancel->click(); });
    EXPECT_EQ(OpenDialogs(), 0);
}

} // namespace
} // namespace vostral
