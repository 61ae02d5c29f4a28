// The window in Japanese and in English: the menus, the panel, the boxes, the table and the
// name dialog; the switch from the menu at once, the stored choice and the locale's; and a run
// in a pseudo-language that finds any visible text that does not come from the catalogue.
#include "ErrorBox.h"
#include "InputFrm.h"
#include "MainForm.h"
#include "Messages.h"
#include "RegistryFile.h"
#include "Settings.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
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

    // The box that open opens, as the player sees it.
    TShownBox ShownBy(const std::function<void()>& open) {
        TShownBox shown;
        test::WhenModalOpens([&shown](QWidget& modal) {
            auto& box = dynamic_cast<QMessageBox&>(modal);
            shown.Title = box.windowTitle();
            shown.Text = box.text();
            for (QAbstractButton* button : box.buttons())
                shown.Buttons << button->text();
            box.accept();
        });
        open();
        return shown;
    }
    TShownBox Shown(const TMessage& message) {
        return ShownBy([&] { Form->Host.ShowMessage(message); });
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
        Form->Host.EnterName(title);
        return shown;
    }

    test::WindowFolder Folder;
    std::unique_ptr<TfmMain> Form;
};

// What the player reads in one language: a menu, the panel, a game-over box and the name
// dialog of the first place.
struct TExpectedTexts {
    TLanguage Language;
    const char* Game;
    const char* LanguageMenu;
    const char* Point;
    const char* OverTitle;
    const char* OverText; // the box of a game that ended with 1230 points, and its figures
    const char* FirstPlace;
    const char* Prompt;
    const char* Cancel;
};

const TExpectedTexts Japanese{TLanguage::Japanese,
                              "ゲーム(&G)",
                              "言語(&L)",
                              "得点：",
                              "ゲームオーバー",
                              "1230 点でした\n\n最長連鎖：3\n置いた駒：40 個（1分あたり 20 個）\n"
                              "取った駒：金×2、歩×5\n消えたお邪魔駒：4 個",
                              "ハイスコアです！！！",
                              "名前を入力してください。",
                              "ｷｬﾝｾﾙ"};
const TExpectedTexts English{
    TLanguage::English,
    "&Game",
    "&Language",
    "Score:",
    "Game over",
    "You scored 1230 points\n\nLongest chain: 3\nPieces placed: 40 (20 a minute)\n"
    "Captured: gold ×2, pawn ×5\nObstruction pieces cleared: 4",
    "High score!",
    "Enter your name.",
    "Cancel"};

class LanguageTextsTest : public LanguageWindowTest {
protected:
    void ExpectShown(const TExpectedTexts& expected) {
        EXPECT_EQ(Form->Language(), expected.Language);
        EXPECT_EQ(MenuTitle("mnGame"), QString::fromUtf8(expected.Game));
        EXPECT_EQ(MenuTitle("mnLanguage"), QString::fromUtf8(expected.LanguageMenu));
        EXPECT_EQ(LabelText("lbPoint"), QString::fromUtf8(expected.Point));
        const TShownBox over =
            Shown({.Id = TMessageId::GameOver,
                   .Number = 1230,
                   .Figures = {.PlayTimeMs = 120000,
                               .LongestChain = 3,
                               .PiecesPlaced = 40,
                               .Captures = {0, 2, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0, 4}}});
        EXPECT_EQ(over.Title, QString::fromUtf8(expected.OverTitle));
        EXPECT_EQ(over.Text, QString::fromUtf8(expected.OverText));
        EXPECT_EQ(over.Buttons, QStringList{QStringLiteral("OK")});
        const TShownBox dialog = NameDialog({.Id = TMessageId::FirstPlace});
        EXPECT_EQ(dialog.Title, QString::fromUtf8(expected.FirstPlace));
        EXPECT_EQ(dialog.Text, QString::fromUtf8(expected.Prompt));
        EXPECT_EQ(dialog.Buttons,
                  (QStringList{QStringLiteral("OK"), QString::fromUtf8(expected.Cancel)}));
    }
};

TEST_F(LanguageTextsTest, WithoutALocaleTheWindowIsJapanese) {
    ExpectShown(Japanese);
    EXPECT_EQ(ItemText("mnGameCancel"), QStringLiteral("中止(&C)"));
}

TEST_F(LanguageTextsTest, TheMenuSwitchesEveryTextAtOnceAndBack) {
    Choose("mnLanguageEn");
    ExpectShown(English);
    EXPECT_TRUE(Form->findChild<QAction*>(QStringLiteral("mnLanguageEn"))->isChecked());
    EXPECT_FALSE(Form->findChild<QAction*>(QStringLiteral("mnLanguageJa"))->isChecked());
    // Every menu and item, with access keys of the English words.
    const std::pair<const char*, const char*> Menus[] = {{"mnStage", "&Start stage"},
                                                         {"mnView", "&View"},
                                                         {"mnHiScore", "&High scores"},
                                                         {"mnHelp", "&Help"}};
    for (const auto& [name, caption] : Menus)
        EXPECT_EQ(MenuTitle(name), QString::fromUtf8(caption));
    const std::pair<const char*, const char*> Items[] = {
        {"mnStart", "&Start"},
        {"mnPause", "&Pause"},
        {"mnGameCancel", "S&top"},
        {"mnExit", "E&xit"},
        {"mnStage00", "&None"},
        {"mnStage01", "Stage &1"},
        {"mnStage10", "Stage 1&0"},
        {"mnHiScoreNormal", "&Normal mode"},
        {"mnHiScoreStage", "&Stage mode"},
        {"mnNomalSize", "Normal si&ze"},
        {"mnLanguageJa", "日本語(&J)"}, // each language keeps its own name
        {"mnLanguageEn", "&English"},
        {"mnHelpContents", "&Contents"},
        {"mnAbout", "&About"}};
    for (const auto& [name, caption] : Items)
        EXPECT_EQ(ItemText(name), QString::fromUtf8(caption));
    EXPECT_EQ(LabelText("lbLevel"), QStringLiteral("Level:"));
    EXPECT_EQ(LabelText("lbTime"), QStringLiteral("Time:"));
    EXPECT_EQ(LabelText("lbNext"), QStringLiteral("Next:"));
    EXPECT_EQ(NameDialog({.Id = TMessageId::Place, .Number = 2}).Title,
              QStringLiteral("You placed 2!"));

    // The table from the menu: its caption and a row in English.
    const TShownBox table = ShownBy([this] { Choose("mnHiScoreNormal"); });
    EXPECT_EQ(table.Title, QStringLiteral("High scores (normal mode)"));
    EXPECT_TRUE(table.Text.startsWith(QStringLiteral("No. 1\t10000 pts\t1000 s\t")))
        << table.Text.toStdString();

    Choose("mnLanguageJa");
    ExpectShown(Japanese);
    EXPECT_EQ(LabelText("lbTime"), QStringLiteral("時間："));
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
    Form.reset(); // the window of SetUp closes before the next one reads the store
    Form = std::make_unique<TfmMain>();
    EXPECT_EQ(Form->Language(), TLanguage::English);
    // The player's choice wins over the locale from then on.
    Choose("mnLanguageJa");
    Form.reset();
    Form = std::make_unique<TfmMain>();
    EXPECT_EQ(Form->Language(), TLanguage::Japanese);
    qputenv("LC_ALL", previous);
    Form.reset();
}

// Every text a player can see in the window, its boxes and its dialog. Qt's own actions
// without a text (an edit box's clear button, say) show nothing.
QStringList VisibleTexts(const QWidget& root) {
    QStringList texts;
    for (const QMenu* menu : root.findChildren<QMenu*>())
        texts << menu->title();
    for (const QAction* action : root.findChildren<QAction*>())
        if (!action->isSeparator() && action->menu() == nullptr) texts << action->text();
    for (const QLabel* label : root.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>())
        if (button->isVisible()) texts << button->text();
    texts.removeAll(QString());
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
    Form->Host.ShowMessage({.Id = TMessageId::GameOver, .Number = 5});
    EXPECT_FALSE(box.isEmpty());
    ExpectAllMarked(box, "game over box");

    QStringList dialog;
    test::WhenModalOpens([&dialog](QWidget& modal) {
        dialog = VisibleTexts(modal) << modal.windowTitle();
        dynamic_cast<TfmIpt&>(modal).reject();
    });
    Form->Host.EnterName({.Id = TMessageId::FirstPlace});
    EXPECT_EQ(dialog.size(), 4); // prompt, OK, cancel, title
    ExpectAllMarked(dialog, "name dialog");

    // A damaged replay opened: the box names the file and says why, every word from the texts.
    QStringList refusal;
    test::WhenModalOpens([&refusal](QWidget& modal) {
        refusal = VisibleTexts(modal) << modal.windowTitle();
        dynamic_cast<QMessageBox&>(modal).accept();
    });
    const std::array<std::uint8_t, 9> damaged{'N', 'o', 't', ' ', 'a', ' ', 'r', 'u', 'n'};
    EXPECT_FALSE(Form->WatchBytes(damaged, QStringLiteral("damaged.vsrp")));
    ASSERT_EQ(refusal.size(), 3); // the text, OK, the title
    ExpectAllMarked(refusal, "refused replay box");
    EXPECT_TRUE(refusal.front().contains(QStringLiteral("damaged.vsrp")))
        << refusal.front().toStdString();

    // An error the system explains: the lead is the game's, the reason the system's own.
    QStringList error;
    test::WhenModalOpens([&error](QWidget& modal) {
        error = VisibleTexts(modal);
        dynamic_cast<QMessageBox&>(modal).accept();
    });
    ShowError(text::PiecesNotChanged, "No such file or directory");
    ASSERT_EQ(error.size(), 2); // the text, OK
    ExpectAllMarked({error.back()}, "error box's button");
    EXPECT_TRUE(
        error.front().startsWith(QStringLiteral("⟦駒を変えられませんでした⟧: No such file")))
        << error.front().toStdString();
    QCoreApplication::removeTranslator(&pseudo);
}

} // namespace
} // namespace vostral
