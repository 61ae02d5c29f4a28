// The window and the world tables, without a server that answers: nothing changes in the game
// while no server is set; with one set, the question whether to send is asked once, after the
// first ranked game, and a yes keeps every run in the outbox until the server answers for it.
#include "MainForm.h"

#include "RunOutbox.h"
#include "ShownWindow.h"
#include "UiTestSupport.h"
#include "WorldSettings.h"

#include <QAction>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace vostral {
namespace {

class WorldWindowTest : public test::TShownWindow {
protected:
    TWorldSettings Stored() const {
        return ReadWorldSettingsFile(Folder.StoreFile().toStdString());
    }

    std::size_t Waiting() const {
        std::string why;
        const auto outbox = online::TRunOutbox::Open(
            (Folder.Path() + QStringLiteral("/vostral/outbox")).toStdString(), why);
        return outbox ? outbox->Waiting().size() : 0;
    }

    void SetServer(const std::string& address) {
        TWorldSettings settings = Stored();
        settings.Server = address;
        SaveWorldSettingsFile(Folder.StoreFile().toStdString(), settings);
    }

    static void Choose(TfmMain& form, const char* item) {
        auto* action = form.findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }

    // A game started and given up after a few ticks, then ranked, with every box answered:
    // the question whether to send by sendAnswer, the world name by name, any other box with
    // OK. Returns what the boxes said, "caption | text", in turn.
    QStringList PlayAndGiveUp(QMessageBox::StandardButton sendAnswer, const QString& name) {
        QStringList said;
        QObject watch;
        auto* poll = new QTimer(&watch);
        poll->setInterval(10);
        QObject::connect(poll, &QTimer::timeout, poll, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                said << box->windowTitle() + QStringLiteral(" | ") + box->text();
                QAbstractButton* button = box->button(QMessageBox::Ok);
                if (button == nullptr) button = box->button(sendAnswer);
                button->click();
            } else if (auto* dialog = qobject_cast<QInputDialog*>(modal);
                       dialog != nullptr && dialog->objectName() == "dlgWorldName") {
                said << QStringLiteral("name?");
                dialog->setTextValue(name);
                dialog->accept();
            } else {
                modal->close(); // the local table's name dialog
            }
        });
        poll->start();
        Choose(*Form, "mnStart");
        for (int i = 0; i < 3; ++i)
            Form->TimerTimer();
        Form->Game.SetScore(120);
        Choose(*Form, "mnGameCancel");
        Form->TimerTimer(); // the ranking
        QTest::qWait(100);  // the question waits for the board to be at rest
        return said;
    }
};

TEST_F(WorldWindowTest, WithoutAServerNothingIsAskedAndNothingWaits) {
    const QStringList said = PlayAndGiveUp(QMessageBox::Yes, QStringLiteral("Kaito"));
    EXPECT_TRUE(said.filter(QStringLiteral("世界ランキング")).isEmpty())
        << said.join('\n').toStdString();
    EXPECT_EQ(Stored().Consent, TWorldConsent::NotAsked);
    EXPECT_EQ(Waiting(), 0u);
    // The tables say where a server is set.
    QStringList told = test::OkEveryBox([&] { Choose(*Form, "mnWorldNormal"); });
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("サーバーが設定されていません")))
        << told[0].toStdString();
}

TEST_F(WorldWindowTest, AYesIsAskedOnceAndEveryRunWaitsForTheServer) {
    SetServer("http://127.0.0.1:1"); // nothing listens there
    const QStringList first = PlayAndGiveUp(QMessageBox::Yes, QStringLiteral("Kaito"));
    EXPECT_EQ(first.filter(QStringLiteral("記録を世界ランキングに送りますか")).size(), 1)
        << first.join('\n').toStdString();
    EXPECT_EQ(first.filter(QStringLiteral("name?")).size(), 1);
    EXPECT_EQ(Stored().Consent, TWorldConsent::Send);
    EXPECT_EQ(Stored().Name, "Kaito");
    EXPECT_EQ(Waiting(), 1u);
    const QStringList second = PlayAndGiveUp(QMessageBox::No, QStringLiteral("other"));
    EXPECT_TRUE(second.filter(QStringLiteral("記録を世界ランキングに送りますか")).isEmpty());
    EXPECT_TRUE(second.filter(QStringLiteral("name?")).isEmpty());
    EXPECT_EQ(Waiting(), 2u);
}

TEST_F(WorldWindowTest, ANoSendsNothingAndIsNotAskedAgain) {
    SetServer("http://127.0.0.1:1");
    const QStringList first = PlayAndGiveUp(QMessageBox::No, QStringLiteral("Kaito"));
    EXPECT_EQ(first.filter(QStringLiteral("記録を世界ランキングに送りますか")).size(), 1);
    EXPECT_EQ(Stored().Consent, TWorldConsent::DontSend);
    const QStringList second = PlayAndGiveUp(QMessageBox::Yes, QStringLiteral("Kaito"));
    EXPECT_TRUE(second.filter(QStringLiteral("記録を世界ランキングに送りますか")).isEmpty());
    EXPECT_EQ(Waiting(), 0u);
}

} // namespace
} // namespace vostral
