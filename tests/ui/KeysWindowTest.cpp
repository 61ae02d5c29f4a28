// Game > Keys...: keys chosen by pressing them, refused with a word when someone else holds
// them, today's keys back with one button, and the choice kept in the store and read back by
// the next window; a damaged stored value gives the defaults.
#include "KeysDialog.h"
#include "MainForm.h"
#include "RegistryFile.h"
#include "Settings.h"
#include "ShownWindow.h"
#include "UiTestSupport.h"
#include "VirtualKeys.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace vostral {
namespace {

constexpr std::size_t Action(frame::TPlayAction action) {
    return static_cast<std::size_t>(action);
}

// A key pressed on the dialog's place: clicked, then the key.
void PressOn(TKeysDialog& dialog, frame::TPlayAction action, std::size_t place, Qt::Key key) {
    QPushButton* button = dialog.KeyPlaces[Action(action)][place];
    button->click();
    QTest::keyClick(button, key);
}

TEST(KeysDialogTest, AKeyIsChosenByPressingItAndRefusedWhenTaken) {
    TKeysDialog dialog(frame::TKeyBindings::Defaults(), {});
    dialog.show();
    using frame::TPlayAction;
    EXPECT_EQ(dialog.KeyPlaces[Action(TPlayAction::MoveLeft)][0]->text(), QStringLiteral("←"));
    EXPECT_EQ(dialog.KeyPlaces[Action(TPlayAction::InstantDrop)][0]->text(),
              QStringLiteral("Space"));

    PressOn(dialog, TPlayAction::MoveLeft, 0, Qt::Key_A);
    EXPECT_EQ(dialog.Bindings().GameKeyOf('A'), VirtualKey::Left);
    EXPECT_EQ(dialog.KeyPlaces[Action(TPlayAction::MoveLeft)][0]->text(), QStringLiteral("A"));

    // Taken by another action, or a menu's shortcut: refused, with a word that names who.
    PressOn(dialog, TPlayAction::InstantDrop, 1, Qt::Key_X);
    EXPECT_EQ(dialog.Word->text(), QStringLiteral("このキーは「右回転」に使われています。"));
    EXPECT_EQ(dialog.Bindings().GameKeyOf('X'), VirtualKey::X);
    PressOn(dialog, TPlayAction::InstantDrop, 1, Qt::Key_F1);
    EXPECT_EQ(dialog.Word->text(),
              QStringLiteral("このキーはメニューの「目次」に使われています。"));
    PressOn(dialog, TPlayAction::InstantDrop, 1, Qt::Key_Return);
    EXPECT_EQ(dialog.Word->text(),
              QStringLiteral("このキーはメニューの「開始」に使われています。"));
    EXPECT_EQ(dialog.Bindings().Keys[Action(TPlayAction::InstantDrop)][1], 0);
    // Backspace empties a place; Esc leaves it as it was and keeps the dialog open.
    PressOn(dialog, TPlayAction::MoveLeft, 1, Qt::Key_Backspace);
    EXPECT_EQ(dialog.Bindings().GameKeyOf(VirtualKey::Numpad4), 0);
    PressOn(dialog, TPlayAction::MoveRight, 0, Qt::Key_Escape);
    EXPECT_EQ(dialog.Bindings().GameKeyOf(VirtualKey::Right), VirtualKey::Right);
    EXPECT_TRUE(dialog.isVisible());

    // The controller's buttons: one taken is refused the same way, and the list shows what holds.
    QComboBox* pad = dialog.PadPlaces[Action(TPlayAction::InstantDrop)][1];
    pad->setCurrentIndex(static_cast<int>(frame::TPadButton::East));
    emit pad->activated(pad->currentIndex());
    EXPECT_EQ(dialog.Word->text(), QStringLiteral("このボタンは「右回転」に使われています。"));
    EXPECT_EQ(pad->currentIndex(), static_cast<int>(frame::TPadButton::None));

    dialog.Delay->setValue(400);
    dialog.Interval->setValue(30);
    EXPECT_EQ(dialog.Timing(), (frame::TRepeatTiming{400, 30}));
    dialog.Defaults->click();
    EXPECT_EQ(dialog.Bindings(), frame::TKeyBindings::Defaults());
    EXPECT_EQ(dialog.Timing(), frame::TRepeatTiming{});
}

class KeysWindowTest : public test::TShownWindow {};

// The menu item opens the dialog; accepted, its keys play from the next key on and the store
// keeps them, and the next window reads them back.
TEST_F(KeysWindowTest, ChosenKeysPlayAndAreKeptForTheNextStart) {
    QAction* item = Form->findChild<QAction*>(QStringLiteral("mnKeys"));
    ASSERT_NE(item, nullptr);
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TKeysDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        PressOn(*dialog, frame::TPlayAction::InstantDrop, 0, Qt::Key_J);
        dialog->Delay->setValue(300);
        answered = true;
        dialog->accept();
    });
    item->trigger();
    ASSERT_TRUE(answered);
    EXPECT_EQ(Form->Bindings().GameKeyOf('J'), VirtualKey::InstantDrop);
    EXPECT_EQ(Form->Bindings().GameKeyOf(VirtualKey::Space), 0);
    EXPECT_EQ(Form->Repeat(), (frame::TRepeatTiming{300, 50}));

    // J drops the pair; Space does nothing any more.
    Form->mnStart->trigger();
    for (int i = 0; i < 3 && Form->Game.View().State() != gsPairFalling; ++i)
        Form->TimerTimer();
    ASSERT_EQ(Form->Game.View().State(), gsPairFalling);
    QTest::keyClick(Form.get(), Qt::Key_Space);
    EXPECT_EQ(Form->Game.View().State(), gsPairFalling);
    QTest::keyClick(Form.get(), Qt::Key_J);
    EXPECT_EQ(Form->Game.View().State(), gsPairReleased);

    Form->close(); // the settings are saved
    TfmMain next;
    EXPECT_EQ(next.Bindings().GameKeyOf('J'), VirtualKey::InstantDrop);
    EXPECT_EQ(next.Repeat(), (frame::TRepeatTiming{300, 50}));
}

// Two windows: the keys one chose stay kept when the other, opened before, closes after it.
TEST(KeysStoreTest, AnotherWindowsCloseKeepsTheKeysChosen) {
    test::WindowFolder folder;
    {
        TfmMain first; // keys of its own kept, which the earlier window reads
        first.ChangeHandling(frame::TKeyBindings::Defaults(), {300, 60});
    }
    auto earlier = std::make_unique<TfmMain>();
    ASSERT_EQ(earlier->Repeat(), (frame::TRepeatTiming{300, 60}));
    {
        TfmMain chooser;
        frame::TKeyBindings bindings = frame::TKeyBindings::Defaults();
        ASSERT_EQ(frame::BindKey(bindings, frame::TPlayAction::InstantDrop, 0, 'J').Problem,
                  frame::TBindProblem::None);
        chooser.ChangeHandling(bindings, {500, 100});
    }
    earlier.reset();
    TfmMain next;
    EXPECT_EQ(next.Bindings().GameKeyOf('J'), VirtualKey::InstantDrop);
    EXPECT_EQ(next.Repeat(), (frame::TRepeatTiming{500, 100}));
}

// A game under way is paused while the keys are chosen; a cancelled dialog changes nothing.
TEST_F(KeysWindowTest, TheDialogPausesTheGameAndCancelledChangesNothing) {
    Form->mnStart->trigger();
    ASSERT_TRUE(Form->Game.View().Timer().Enabled);
    bool paused = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TKeysDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        paused = !Form->Game.View().Timer().Enabled;
        PressOn(*dialog, frame::TPlayAction::MoveLeft, 0, Qt::Key_A);
        dialog->Delay->setValue(900);
        dialog->reject();
    });
    Form->findChild<QAction*>(QStringLiteral("mnKeys"))->trigger();
    EXPECT_TRUE(paused);
    EXPECT_EQ(Form->Bindings(), frame::TKeyBindings::Defaults());
    EXPECT_EQ(Form->Repeat(), frame::TRepeatTiming{});
    // Nor is anything kept for it.
    QFile store(Folder.StoreFile());
    const QByteArray kept = store.open(QIODevice::ReadOnly) ? store.readAll() : QByteArray();
    EXPECT_FALSE(kept.contains("Handling"));
}

// A store whose keys are damaged, or name what this game does not know, gives today's keys and
// the default repeat; the game starts as ever.
TEST(KeysStoreTest, DamagedStoredKeysGiveTheDefaults) {
    test::WindowFolder folder;
    QDir().mkpath(folder.Path() + QStringLiteral("/Kelvane"));
    std::ofstream(folder.StoreFile().toStdString())
        << "Windows Registry Editor Version 5.00\n\n"
           "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Handling]\n"
           "\"RepeatDelay\"=dword:ffffffff\n\"RepeatInterval\"=\"quick\"\n"
           "\"Keys\"=\"MoveLeft=39;Fly=12\"\n\"PadButtons\"=\"MoveLeft=Trigger\"\n";
    TfmMain form;
    EXPECT_EQ(form.Bindings(), frame::TKeyBindings::Defaults());
    EXPECT_EQ(form.Repeat(), frame::TRepeatTiming{});
}

} // namespace
} // namespace vostral
