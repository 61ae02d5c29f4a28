// The Help menu of the window: F1 opens the help page beside the program with the program the
// desktop associates with web pages, and the version box works in every state of the game.
#include "About.h"
#include "GameView.h"
#include "MainForm.h"
#include "ShownWindow.h"
#include "UiTestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace vostral {
namespace {

// What a modal box said, read and closed with OK as soon as it opens.
struct TBoxSeen {
    QString Caption;
    QString Text;
    int Buttons = 0;
};

void CloseNextBox(TBoxSeen& seen, QObject* owner) {
    test::WhenModalOpens(
        [&seen](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            if (box == nullptr) {
                modal.close();
                return;
            }
            seen = {box->windowTitle(), box->text(), static_cast<int>(box->buttons().size())};
            box->button(QMessageBox::Ok)->click();
        },
        owner);
}

// Each test has its own help page, so that tests running side by side never see another's.
class HelpMenuTest : public test::TShownWindow {
protected:
    void SetUp() override {
        test::TShownWindow::SetUp();
        InstalledFolder = Form->HelpFolder;
        Form->HelpFolder = Folder.Path() + QStringLiteral("/game");
    }
    QString HelpPage() const { return Folder.Path() + QStringLiteral("/game/Help/index.html"); }

    QString InstalledFolder; // the folder the window chose for itself
};

TEST_F(HelpMenuTest, PageIsTheOneBesideTheProgramInTheLanguageShown) {
    EXPECT_EQ(InstalledFolder, QCoreApplication::applicationDirPath());
    Form->mnLanguageClick(TLanguage::Japanese);
    EXPECT_EQ(Form->HelpPage(), Folder.Path() + QStringLiteral("/game/Help/index.html"));
    Form->mnLanguageClick(TLanguage::English);
    EXPECT_EQ(Form->HelpPage(), Folder.Path() + QStringLiteral("/game/Help/en.html"));
}

// The window speaking English opens the English page; missing, the box names that page.
TEST_F(HelpMenuTest, F1InEnglishOpensTheEnglishPage) {
    Form->mnLanguageClick(TLanguage::English);
    TBoxSeen seen;
    CloseNextBox(seen, Form.get());
    QTest::keyClick(Form.get(), Qt::Key_F1);
    EXPECT_EQ(seen.Caption, QStringLiteral("Not Found"));
    EXPECT_TRUE(seen.Text.startsWith(Folder.Path() + QStringLiteral("/game/Help/en.html\n")))
        << seen.Text.toStdString();
}

TEST_F(HelpMenuTest, F1OpensThePageBesideTheProgramWithTheDesktopsBrowser) {
    // A desktop whose web browser is a script that writes down its arguments.
    const QString record = Folder.Path() + QStringLiteral("/browser-arguments");
    const QString browser = Folder.Path() + QStringLiteral("/browser");
    {
        QFile script(browser);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nfor a; do echo \"$a\"; done > '%1.part'\n"
                                    "mv '%1.part' '%1'\n")
                         .arg(record)
                         .toUtf8());
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QDir(Folder.Path()).mkpath(QStringLiteral("share/applications"));
    QFile entry(Folder.Path() + QStringLiteral("/share/applications/test-browser.desktop"));
    ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
    entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Browser\n"
                               "Exec=%1 %u\n")
                    .arg(browser)
                    .toUtf8());
    entry.close();
    QFile mimeApps(Folder.Path() + QStringLiteral("/mimeapps.list"));
    ASSERT_TRUE(mimeApps.open(QIODevice::WriteOnly));
    mimeApps.write("[Default Applications]\ntext/html=test-browser.desktop\n");
    mimeApps.close();
    const QByteArray previousData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (Folder.Path() + QStringLiteral("/share")).toUtf8());

    QDir().mkpath(QFileInfo(HelpPage()).path());
    QFile page(HelpPage());
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html></html>\n");
    page.close();

    QTest::keyClick(Form.get(), Qt::Key_F1);
    const bool started = QTest::qWaitFor([&] { return QFile::exists(record); }, 5000);
    qputenv("XDG_DATA_HOME", previousData);

    ASSERT_TRUE(started) << "the browser was not started";
    QFile arguments(record);
    ASSERT_TRUE(arguments.open(QIODevice::ReadOnly));
    // The entry asks for a URL (%u): the page's "file://" URL.
    EXPECT_EQ(QString::fromUtf8(arguments.readAll()),
              QString::fromLatin1(QUrl::fromLocalFile(HelpPage()).toEncoded()) +
                  QStringLiteral("\n"));
}

TEST_F(HelpMenuTest, F1WithoutThePageSaysItIsNotFound) {
    TBoxSeen seen;
    CloseNextBox(seen, Form.get());
    QTest::keyClick(Form.get(), Qt::Key_F1);
    EXPECT_EQ(seen.Caption, QStringLiteral("Not Found"));
    EXPECT_EQ(seen.Text, HelpPage() + QStringLiteral("\nファイルが見つかりません。"));
    EXPECT_EQ(seen.Buttons, 1);
}

TEST_F(HelpMenuTest, VersionBoxShowsTheVersionAndLeavesTheGameAsItWas) {
    QTest::keyClick(Form.get(), Qt::Key_Return);
    Form->Game.Command(TCommand::Pause); // a game paused: the box must not resume or end it
    const auto state = Form->Game.View().State();
    TBoxSeen seen;
    CloseNextBox(seen, Form.get());
    Form->mnAbout->trigger();
    EXPECT_EQ(seen.Caption, QStringLiteral("バージョン情報"));
    EXPECT_EQ(seen.Text, AboutText());
    EXPECT_TRUE(seen.Text.contains(QStringLiteral("Vostral")));
    EXPECT_EQ(seen.Buttons, 1);
    EXPECT_EQ(Form->Game.View().State(), state);
    EXPECT_FALSE(Form->Timer->isActive());
}

} // namespace
} // namespace vostral
