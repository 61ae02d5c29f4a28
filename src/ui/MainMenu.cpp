// The menu of the window and its commands.
#include "MainForm.h"

#include "About.h"
#include "DocumentLauncher.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace vostral {

namespace {

QMenu* AddMenu(QMenuBar& bar, const char* name, const QString& caption) {
    QMenu* menu = bar.addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* AddItem(QMenu& menu, const char* name, const QString& caption) {
    QAction* item = menu.addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QString StageCaption(int tag) {
    if (tag == 0) return QStringLiteral("なし(&N) ");
    if (tag == 10) return QStringLiteral("ステージ 1&0");
    return QStringLiteral("ステージ &%1").arg(tag);
}

} // namespace

void TfmMain::BuildMenu() {
    QMenuBar& bar = *menuBar();

    QMenu& game = *AddMenu(bar, "mnGame", QStringLiteral("ゲーム(&G)"));
    mnStart = AddItem(game, "mnStart", QStringLiteral("開始(&S)"));
    // The keypad's Enter first, so that the menu names the key "Enter"; both start a game.
    mnStart->setShortcuts({QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)});
    mnPause = AddItem(game, "mnPause", QStringLiteral("一時停止(&P)"));
    mnPause->setShortcut(QKeySequence(Qt::Key_Escape));
    mnGameCancel = AddItem(game, "mnGameCancel", QStringLiteral("中止(&C)"));
    game.addSeparator()->setObjectName(QStringLiteral("N1"));
    mnExit = AddItem(game, "mnExit", QStringLiteral("終了(&X)"));
    connect(mnStart, &QAction::triggered, this, &TfmMain::mnStartClick);
    connect(mnPause, &QAction::triggered, this, &TfmMain::mnPauseClick);
    connect(mnGameCancel, &QAction::triggered, this, &TfmMain::mnGameCancelClick);
    connect(mnExit, &QAction::triggered, this, &TfmMain::mnExitClick);

    // One radio group: the game decides which item is checked, the menu shows it.
    QMenu& stage = *AddMenu(bar, "mnStage", QStringLiteral("開始ステージ(&S)"));
    mnStageGroup = new QActionGroup(this);
    mnStageGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (int tag = 0; tag < TGame::StageItems; ++tag) {
        const QByteArray name =
            QStringLiteral("mnStage%1").arg(tag, 2, 10, QLatin1Char('0')).toLatin1();
        QAction* item = AddItem(stage, name.constData(), StageCaption(tag));
        item->setCheckable(true);
        item->setData(tag);
        mnStageGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, tag] { mnStageClick(tag); });
        mnStageItems[static_cast<std::size_t>(tag)] = item;
    }

    QMenu& view = *AddMenu(bar, "mnView", QStringLiteral("表示(&V)"));
    QMenu& hiScore = *view.addMenu(QStringLiteral("ハイスコア(&H)"));
    hiScore.setObjectName(QStringLiteral("mnHiScore"));
    mnHiScoreNormal = AddItem(hiScore, "mnHiScoreNormal", QStringLiteral("通常モード(&N)"));
    mnHiScoreStage = AddItem(hiScore, "mnHiScoreStage", QStringLiteral("ステージモード(&S)"));
    view.addSeparator()->setObjectName(QStringLiteral("N2"));
    mnNomalSize = AddItem(view, "mnNomalSize", QStringLiteral("標準サイズ(&N)"));
    connect(mnHiScoreNormal, &QAction::triggered, this, [this] { mnHiScoreClick(0); });
    connect(mnHiScoreStage, &QAction::triggered, this, [this] { mnHiScoreClick(1); });
    connect(mnNomalSize, &QAction::triggered, this, &TfmMain::mnNomalSizeClick);

    QMenu& help = *AddMenu(bar, "mnHelp", QStringLiteral("ヘルプ(&H)"));
    mnHelpContents = AddItem(help, "mnHelpContents", QStringLiteral("目次(&C)"));
    mnHelpContents->setShortcut(QKeySequence(Qt::Key_F1));
    mnAbout = AddItem(help, "mnAbout", QStringLiteral("バージョン情報(&A)"));
    connect(mnHelpContents, &QAction::triggered, this, &TfmMain::mnHelpContentsClick);
    connect(mnAbout, &QAction::triggered, this, &TfmMain::mnAboutClick);
}

void TfmMain::mnStartClick() {
    Game.mnStartClick();
    MirrorGame();
}

void TfmMain::mnPauseClick() {
    Game.mnPauseClick();
    MirrorGame();
}

void TfmMain::mnGameCancelClick() {
    Game.mnGameCancelClick();
    MirrorGame();
}

void TfmMain::mnExitClick() {
    close();
}

void TfmMain::mnStageClick(int tag) {
    Game.mnStageClick(tag);
    MirrorGame(); // also puts the check back where the game keeps it
}

void TfmMain::mnHiScoreClick(int tag) {
    Game.mnHiScoreClick(tag);
    MirrorGame();
}

// Back to the design size: a 316 × 316 board beside the panel.
void TfmMain::mnNomalSizeClick() {
    if (isMaximized() || isFullScreen()) showNormal();
    resize(WindowSizeForClient(NormalClientSize));
}

// The help page, opened with the program the desktop associates with it.
void TfmMain::mnHelpContentsClick() {
    OpenDocument(HelpPage,
                 [this](const QString& text, const QString& title) { MessageBox(title, text); });
}

void TfmMain::mnAboutClick() {
    MessageBox(QStringLiteral("バージョン情報"), AboutText());
}

} // namespace vostral
