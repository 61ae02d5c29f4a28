// The window in Japanese and in English: the menus, the panel, the boxes, the table and the
// name dialog; the switch from the menu at once, the stored choice and the locale's; and a run
// in a pseudo-language that finds any visible text that does not come from the catalogue.
#include "InputFrm.h"
#include "MainForm.h"
#include "RegistryFile.h"
#include "Settings.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace vostral {
namespace {

// A translator that marks every text it is asked for: a text shown without the marks did not
// come from the catalogue.
class TPseudoTranslator final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        return QStringLiteral("⟦") + QString::fromUtf8(source) + QStringLiteral("⟧");
    }
};

struct TShownBox {
    QString Title;
    QString Text;
    QStringList Buttons;
};

class LanguageWindowTest : public ::testing::Test {
protected:
    void SetUp() override { Form = std::make_unique<TfmMain>(); }

    QString MenuTitle(const char* name) const {
        return Form->findChild<QMenu*>(QString::fromLatin1(name))->title();
    }
    QString ItemText(const char* name) const {
        return Form->findChild<QAction*>(QString::fromLatin1(name))->text();
    }
    QString LabelText(const char* name) const {
        return Form->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    void Choose(const char* item) {
        Form->findChild<QAction*>(QString::fromLatin1(item))->trigger();
    }

    // The box a message opens, as the player sees it.
    TShownBox Shown(const TMessage& message) {
        TShownBox shown;
        test::WhenModalOpens([&shown](QWidget& modal) {
            auto& box = dynamic_cast<QMessageBox&>(modal);
            shown.Title = box.windowTitle();
            shown.Text = box.text();
            for (QAbstractButton* button : box.buttons())
                shown.Buttons << button->text();
            box.accept();
        });
        Form->ShowMessage(message);
        return shown;
    }

    // The name dialog's title, prompt and buttons.
    TShownBox NameDialog(const TMessage& title) {
        TShownBox shown;
        test::WhenModalOpens([&shown](QWidget& modal) {
            auto& form = dynamic_cast<TfmIpt&>(modal);
            shown.Title = form.windowTitle();
            shown.Text = form.lbCaption->text();
            shown.Buttons << form.btnOK->text() << form.btnCancel->text();
            form.reject();
        });
        Form->EnterName(title);
        return shown;
    }

    test::WindowFolder Folder;
    std::unique_ptr<TfmMain> Form;
};

TEST_F(LanguageWindowTest, WithoutALocaleTheWindowIsJapanese) {
    EXPECT_EQ(Form->Language(), TLanguage::Japanese);
    EXPECT_EQ(MenuTitle("mnGame"), QStringLiteral("ゲーム(&G)"));
    EXPECT_EQ(ItemText("mnGameCancel"), QStringLiteral("中止(&C)"));
    EXPECT_EQ(MenuTitle("mnLanguage"), QStringLiteral("言語(&L)"));
    EXPECT_EQ(LabelText("lbPoint"), QStringLiteral("得点："));
    const TShownBox over = Shown({.Id = TMessageId::GameOver, .Number = 1230});
    EXPECT_EQ(over.Title, QStringLiteral("ゲームオーバー"));
    EXPECT_EQ(over.Text, QStringLiteral("1230 点でした"));
    EXPECT_EQ(over.Buttons, QStringList{QStringLiteral("OK")});
    const TShownBox dialog = NameDialog({.Id = TMessageId::FirstPlace});
    EXPECT_EQ(dialog.Title, QStringLiteral("ハイスコアです！！！"));
    EXPECT_EQ(dialog.Text, QStringLiteral("名前を入力してください。"));
    EXPECT_EQ(dialog.Buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")}));
}

TEST_F(LanguageWindowTest, TheMenuSwitchesEveryTextAtOnceAndBack) {
    Choose("mnLanguageEn");
    EXPECT_EQ(Form->Language(), TLanguage::English);
    EXPECT_TRUE(Form->findChild<QAction*>(QStringLiteral("mnLanguageEn"))->isChecked());
    EXPECT_FALSE(Form->findChild<QAction*>(QStringLiteral("mnLanguageJa"))->isChecked());
    EXPECT_EQ(MenuTitle("mnGame"), QStringLiteral("&Game"));
    EXPECT_EQ(ItemText("mnStart"), QStringLiteral("&Start"));
    EXPECT_EQ(ItemText("mnPause"), QStringLiteral("&Pause"));
    EXPECT_EQ(ItemText("mnGameCancel"), QStringLiteral("S&top"));
    EXPECT_EQ(ItemText("mnExit"), QStringLiteral("E&xit"));
    EXPECT_EQ(MenuTitle("mnStage"), QStringLiteral("&Start stage"));
    EXPECT_EQ(ItemText("mnStage00"), QStringLiteral("&None"));
    EXPECT_EQ(ItemText("mnStage10"), QStringLiteral("Stage 1&0"));
    EXPECT_EQ(MenuTitle("mnView"), QStringLiteral("&View"));
    EXPECT_EQ(MenuTitle("mnHiScore"), QStringLiteral("&High scores"));
    EXPECT_EQ(ItemText("mnHiScoreStage"), QStringLiteral("&Stage mode"));
    EXPECT_EQ(MenuTitle("mnLanguage"), QStringLiteral("&Language"));
    // Each language keeps its own name in every language.
    EXPECT_EQ(ItemText("mnLanguageJa"), QStringLiteral("日本語(&J)"));
    EXPECT_EQ(ItemText("mnLanguageEn"), QStringLiteral("&English"));
    EXPECT_EQ(MenuTitle("mnHelp"), QStringLiteral("&Help"));
    EXPECT_EQ(ItemText("mnAbout"), QStringLiteral("&About"));
    EXPECT_EQ(LabelText("lbPoint"), QStringLiteral("Score:"));
    EXPECT_EQ(LabelText("lbLevel"), QStringLiteral("Level:"));
    EXPECT_EQ(LabelText("lbTime"), QStringLiteral("Time:"));
    EXPECT_EQ(LabelText("lbNext"), QStringLiteral("Next:"));

    const TShownBox over = Shown({.Id = TMessageId::GameOver, .Number = 1230});
    EXPECT_EQ(over.Title, QStringLiteral("Game over"));
    EXPECT_EQ(over.Text, QStringLiteral("You scored 1230 points"));
    EXPECT_EQ(over.Buttons, QStringList{QStringLiteral("OK")});
    const TShownBox dialog = NameDialog({.Id = TMessageId::Place, .Number = 2});
    EXPECT_EQ(dialog.Title, QStringLiteral("You placed 2!"));
    EXPECT_EQ(dialog.Text, QStringLiteral("Enter your name."));
    EXPECT_EQ(dialog.Buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));

    // The table from the menu: its caption and a row in English.
    TShownBox table;
    test::WhenModalOpens([&table](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        table.Title = box.windowTitle();
        table.Text = box.text();
        box.accept();
    });
    Form->findChild<QAction*>(QStringLiteral("mnHiScoreNormal"))->trigger();
    EXPECT_EQ(table.Title, QStringLiteral("High scores (normal mode)"));
    EXPECT_TRUE(table.Text.startsWith(QStringLiteral("No. 1\t10000 pts\t1000 s\t")))
        << table.Text.toStdString();

    Choose("mnLanguageJa");
    EXPECT_EQ(MenuTitle("mnGame"), QStringLiteral("ゲーム(&G)"));
    EXPECT_EQ(LabelText("lbTime"), QStringLiteral("時間："));
    EXPECT_EQ(Shown({.Id = TMessageId::GameOver}).Title, QStringLiteral("ゲームオーバー"));
}

TEST_F(LanguageWindowTest, TheChosenLanguageIsStoredAndTheNextWindowOpensInIt) {
    Choose("mnLanguageEn");
    Form.reset(); // closing writes the settings
    {
        TRegistryFile store(Folder.StoreFile().toStdString());
        TSettings settings;
        THiScore record;
        LoadSettings(store, settings, record);
        EXPECT_EQ(settings.Language, "en");
    }
    Form = std::make_unique<TfmMain>();
    EXPECT_EQ(Form->Language(), TLanguage::English);
    EXPECT_EQ(MenuTitle("mnGame"), QStringLiteral("&Game"));
}

TEST_F(LanguageWindowTest, TheLocaleChoosesUntilThePlayerHas) {
    const QByteArray previous = qgetenv("LC_ALL");
    qputenv("LC_ALL", "en_GB.UTF-8");
    Form = std::make_unique<TfmMain>();
    EXPECT_EQ(Form->Language(), TLanguage::English);
    // The player's choice wins over the locale from then on.
    Choose("mnLanguageJa");
    Form = std::make_unique<TfmMain>();
    EXPECT_EQ(Form->Language(), TLanguage::Japanese);
    qputenv("LC_ALL", previous);
    Form.reset();
}

// Every text a player can see in the window, its boxes and its dialog.
QStringList VisibleTexts(const QWidget& root) {
    QStringList texts;
    for (const QMenu* menu : root.findChildren<QMenu*>())
        texts << menu->title();
    for (const QAction* action : root.findChildren<QAction*>())
        if (!action->isSeparator() && action->menu() == nullptr) texts << action->text();
    for (const QLabel* label : root.findChildren<QLabel*>())
        if (!label->text().isEmpty()) texts << label->text();
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>())
        if (button->isVisible()) texts << button->text();
    return texts;
}

void ExpectAllMarked(const QStringList& texts, const char* where) {
    for (const QString& text : texts) {
        EXPECT_TRUE(text.startsWith(QStringLiteral("⟦")) && text.endsWith(QStringLiteral("⟧")))
            << where << ": \"" << text.toStdString() << "\" is not from the catalogue";
    }
}

TEST_F(LanguageWindowTest, InAPseudoLanguageEveryVisibleTextComesFromTheCatalogue) {
    TPseudoTranslator pseudo;
    QCoreApplication::installTranslator(&pseudo);
    Choose("mnLanguageJa"); // the texts applied again, through the pseudo-language
    const QStringList window = VisibleTexts(*Form);
    EXPECT_GT(window.size(), 30);
    ExpectAllMarked(window, "window");

    QStringList box;
    test::WhenModalOpens([&box](QWidget& modal) {
        box = VisibleTexts(modal) << modal.windowTitle();
        dynamic_cast<QMessageBox&>(modal).accept();
    });
    Form->ShowMessage({.Id = TMessageId::GameOver, .Number = 5});
    EXPECT_FALSE(box.isEmpty());
    ExpectAllMarked(box, "game over box");

    QStringList dialog;
    test::WhenModalOpens([&dialog](QWidget& modal) {
        dialog = VisibleTexts(modal) << modal.windowTitle();
        dynamic_cast<TfmIpt&>(modal).reject();
    });
    Form->EnterName({.Id = TMessageId::FirstPlace});
    EXPECT_EQ(dialog.size(), 4); // prompt, OK, cancel, title
    ExpectAllMarked(dialog, "name dialog");
    QCoreApplication::removeTranslator(&pseudo);
}

} // namespace
} // namespace vostral
