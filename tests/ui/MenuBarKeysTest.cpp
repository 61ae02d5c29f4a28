// The menu bar and the board's keys: a menu opened with its Alt key and closed with Esc hands
// the keys back to the board, so that the game's next keys (the arrows, X) play and open or
// pick nothing in the menu; Alt and the arrows still open and walk the menus.
#include "ShownWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace vostral {
namespace {

class MenuBarKeysTest : public test::TShownWindow {
protected:
    // A key as the keyboard sends it: to the window, which gives it to whatever has the focus
    // (the board, the menu bar or the open menu), through the shortcuts first.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::activePopupWidget() != nullptr
                            ? QApplication::activePopupWidget()->windowHandle()
                            : Form->windowHandle(),
                        key, modifiers);
        QApplication::processEvents();
    }
    static QString OpenMenu() {
        const QWidget* popup = QApplication::activePopupWidget();
        return popup != nullptr ? popup->objectName() : QString();
    }
    bool MenuOpens(const QString& name) {
        return QTest::qWaitFor([&] { return OpenMenu() == name; }, 2000);
    }
    bool MenuCloses() {
        return QTest::qWaitFor([&] { return OpenMenu().isEmpty(); }, 2000);
    }
};

TEST_F(MenuBarKeysTest, AMenuClosedWithEscGivesTheKeysBackToTheBoard) {
    int exits = 0;
    QObject::connect(Form->findChild<QAction*>(QStringLiteral("mnExit")), &QAction::triggered,
                     Form.get(), [&] { ++exits; });
    struct TCase {
        const char* How;
        std::vector<Qt::Key> Walk; // keys pressed in the open menu before Esc
        const char* ClosedFrom;    // the menu Esc closes
    };
    const std::vector<TCase> cases{
        {"at once", {}, "mnGame"},
        {"after walking to the next menu and back", {Qt::Key_Right, Qt::Key_Left}, "mnGame"},
        {"from the next menu", {Qt::Key_Right}, "mnStage"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.How);
        Press(Qt::Key_G, Qt::AltModifier);
        ASSERT_TRUE(MenuOpens(QStringLiteral("mnGame")));
        for (const Qt::Key key : c.Walk)
            Press(key);
        ASSERT_TRUE(MenuOpens(QString::fromLatin1(c.ClosedFrom)));
        Press(Qt::Key_Escape);
        ASSERT_TRUE(MenuCloses());
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return QApplication::focusWidget() == Form.get(); }, 2000))
            << "the keys are with "
            << (QApplication::focusWidget() != nullptr
                    ? QApplication::focusWidget()->metaObject()->className()
                    : "nothing");
        // The game's keys: ↓ drops, X turns; neither opens a menu nor picks Exit.
        Press(Qt::Key_Down);
        EXPECT_EQ(OpenMenu(), QString());
        Press(Qt::Key_X);
        EXPECT_EQ(OpenMenu(), QString());
        EXPECT_EQ(exits, 0);
        EXPECT_TRUE(Form->isVisible());
        if (!OpenMenu().isEmpty()) Press(Qt::Key_Escape);
    }
}

} // namespace
} // namespace vostral
