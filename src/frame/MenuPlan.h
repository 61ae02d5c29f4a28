// The menu bar as data, without any toolkit: every item with the command it sends or the
// window's own action, its shortcut, and the watching items bound while a replay is on show.
// The desktop's menu is built from it, and tools/pageconst writes it out for the page.
#pragma once

#include "Command.h"
#include "FramePlan.h"
#include "Game.h"
#include "Language.h"
#include "SourceText.h"
#include "VirtualKeys.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vostral::frame {

// ---- The menu.

// What an item does besides sending a command to the game: the window's own actions.
enum class TMenuAction : std::uint8_t {
    Command,    // sends Command with Argument
    Exit,       // closes the window
    NormalSize, // the window back to its design size
    PieceSet,   // the pieces drawn from the sheet of PieceSheetNames[Argument]
    Language,   // the texts in the language Argument names (a TLanguage), at once
    Statistics, // the box of the statistics kept over all games
    // The options, kept in the store (Options.h); the last three are checked while on.
    Volume,       // the dialog of the music's and the effects' volumes and mute
    Mute,         // the sound off, or on again at its volumes
    FullScreen,   // the window fills the screen, or goes back to its size
    HighContrast, // the highlights marked by shape as well as colour, or as before
    Assist,       // turns the assist of the TAssist bit Argument on or off (a checked item)
    Versus,       // a match on one screen: Argument 0 two players, 1 to 5 the computer's level
    Keys,         // the keys of play and the held move's repeat, as the player chooses them
};

// Whether an item of this action shows a check while its option is on.
constexpr bool IsOptionToggle(TMenuAction action) {
    return action == TMenuAction::Mute || action == TMenuAction::FullScreen ||
           action == TMenuAction::HighContrast;
}

enum class TMenuEntryKind : std::uint8_t { Menu, Item, Separator };

// One line of the menu bar's tree, in order; Depth 0 is a menu on the bar, 1 its items, 2 the
// items of a submenu. A shortcut is named by the virtual key that the window binds it to.
struct TMenuEntry {
    TMenuEntryKind Kind = TMenuEntryKind::Item;
    int Depth = 1;
    std::string_view Name;
    std::string_view Caption; // with its access key after '&'
    TMenuAction Action = TMenuAction::Command;
    TCommand Command = TCommand::Tick;
    int Argument = 0;
    int Shortcut = 0;               // a virtual-key code, 0 for none
    std::string_view ShortcutLabel; // how the menu names that key
    bool Radio = false;             // one of a group where the game checks one item
};

namespace menu {

constexpr TMenuEntry Entry(TMenuEntryKind kind, int depth, std::string_view name,
                           std::string_view caption) {
    TMenuEntry entry;
    entry.Kind = kind;
    entry.Depth = depth;
    entry.Name = name;
    entry.Caption = caption;
    return entry;
}

constexpr TMenuEntry Menu(std::string_view name, std::string_view caption, int depth = 0) {
    return Entry(TMenuEntryKind::Menu, depth, name, caption);
}

constexpr TMenuEntry Send(std::string_view name, std::string_view caption, TCommand command,
                          int argument = 0, int depth = 1) {
    TMenuEntry entry = Entry(TMenuEntryKind::Item, depth, name, caption);
    entry.Command = command;
    entry.Argument = argument;
    return entry;
}

constexpr TMenuEntry Shortcut(TMenuEntry entry, int key, std::string_view label) {
    entry.Shortcut = key;
    entry.ShortcutLabel = label;
    return entry;
}

constexpr TMenuEntry Window(std::string_view name, std::string_view caption, TMenuAction action) {
    TMenuEntry entry = Entry(TMenuEntryKind::Item, 1, name, caption);
    entry.Action = action;
    return entry;
}

// A language, named in its own language in every language.
constexpr TMenuEntry Language(std::string_view name, std::string_view caption, TLanguage language) {
    TMenuEntry entry = Entry(TMenuEntryKind::Item, 2, name, caption);
    entry.Action = TMenuAction::Language;
    entry.Argument = static_cast<int>(language);
    return entry;
}

// An assist, checked while it is on: the front end sends TCommand::Assists with the bits of
// all the assists on, and keeps them as the player's preference.
constexpr TMenuEntry Assist(std::string_view name, std::string_view caption, TAssist assist) {
    TMenuEntry entry = Window(name, caption, TMenuAction::Assist);
    entry.Depth = 2;
    entry.Argument = static_cast<int>(assist);
    return entry;
}

constexpr TMenuEntry Separator(std::string_view name) {
    return Entry(TMenuEntryKind::Separator, 1, name, {});
}

constexpr TMenuEntry PieceSet(std::string_view name, std::string_view caption, int set) {
    TMenuEntry entry = Window(name, caption, TMenuAction::PieceSet);
    entry.Depth = 2;
    entry.Argument = set;
    entry.Radio = true;
    return entry;
}

constexpr TMenuEntry Versus(std::string_view name, std::string_view caption, int opponent,
                            int depth) {
    TMenuEntry entry = Window(name, caption, TMenuAction::Versus);
    entry.Depth = depth;
    entry.Argument = opponent;
    return entry;
}

constexpr TMenuEntry Stage(std::string_view name, std::string_view caption, int tag) {
    TMenuEntry entry = Send(name, caption, TCommand::Stage, tag);
    entry.Radio = true;
    return entry;
}

} // namespace menu

// The Start stage items, one per tag of TCommand::Stage: none, then stages 1 to 10.
inline constexpr int StageMenuItems = TGame::StageItems;

inline constexpr std::array MenuBar{
    menu::Menu("mnGame", QT_TRANSLATE_NOOP("Menu", "ゲーム(&G)")),
    menu::Shortcut(menu::Send("mnStart", QT_TRANSLATE_NOOP("Menu", "開始(&S)"), TCommand::Start),
                   VirtualKey::Return, "Enter"),
    menu::Shortcut(
        menu::Send("mnPause", QT_TRANSLATE_NOOP("Menu", "一時停止(&P)"), TCommand::Pause),
        VirtualKey::Escape, "Esc"),
    menu::Send("mnGameCancel", QT_TRANSLATE_NOOP("Menu", "中止(&C)"), TCommand::Cancel),
    menu::Send("mnDaily", QT_TRANSLATE_NOOP("Menu", "今日のゲーム(&D)"), TCommand::Daily),
    menu::Versus("mnVersusTwo", QT_TRANSLATE_NOOP("Menu", "対戦 (2人)(&V)"), 0, 1),
    menu::Menu("mnVersusComputer", QT_TRANSLATE_NOOP("Menu", "コンピューターと対戦(&O)"), 1),
    menu::Versus("mnVersusLevel1", QT_TRANSLATE_NOOP("Menu", "レベル &1"), 1, 2),
    menu::Versus("mnVersusLevel2", QT_TRANSLATE_NOOP("Menu", "レベル &2"), 2, 2),
    menu::Versus("mnVersusLevel3", QT_TRANSLATE_NOOP("Menu", "レベル &3"), 3, 2),
    menu::Versus("mnVersusLevel4", QT_TRANSLATE_NOOP("Menu", "レベル &4"), 4, 2),
    menu::Versus("mnVersusLevel5", QT_TRANSLATE_NOOP("Menu", "レベル &5"), 5, 2),
    menu::Window("mnKeys", QT_TRANSLATE_NOOP("Menu", "キー設定(&Y)..."), TMenuAction::Keys),
    menu::Separator("N1"),
    menu::Window("mnExit", QT_TRANSLATE_NOOP("Menu", "終了(&X)"), TMenuAction::Exit),
    menu::Menu("mnStage", QT_TRANSLATE_NOOP("Menu", "開始ステージ(&S)")),
    menu::Stage("mnStage00", QT_TRANSLATE_NOOP("Menu", "なし(&N) "), 0),
    menu::Stage("mnStage01", QT_TRANSLATE_NOOP("Menu", "ステージ &1"), 1),
    menu::Stage("mnStage02", QT_TRANSLATE_NOOP("Menu", "ステージ &2"), 2),
    menu::Stage("mnStage03", QT_TRANSLATE_NOOP("Menu", "ステージ &3"), 3),
    menu::Stage("mnStage04", QT_TRANSLATE_NOOP("Menu", "ステージ &4"), 4),
    menu::Stage("mnStage05", QT_TRANSLATE_NOOP("Menu", "ステージ &5"), 5),
    menu::Stage("mnStage06", QT_TRANSLATE_NOOP("Menu", "ステージ &6"), 6),
    menu::Stage("mnStage07", QT_TRANSLATE_NOOP("Menu", "ステージ &7"), 7),
    menu::Stage("mnStage08", QT_TRANSLATE_NOOP("Menu", "ステージ &8"), 8),
    menu::Stage("mnStage09", QT_TRANSLATE_NOOP("Menu", "ステージ &9"), 9),
    menu::Stage("mnStage10", QT_TRANSLATE_NOOP("Menu", "ステージ 1&0"), 10),
    menu::Menu("mnView", QT_TRANSLATE_NOOP("Menu", "表示(&V)")),
    menu::Menu("mnHiScore", QT_TRANSLATE_NOOP("Menu", "ハイスコア(&H)"), 1),
    menu::Send("mnHiScoreNormal", QT_TRANSLATE_NOOP("Menu", "通常モード(&N)"), TCommand::HiScore, 0,
               2),
    menu::Send("mnHiScoreStage", QT_TRANSLATE_NOOP("Menu", "ステージモード(&S)"), TCommand::HiScore,
               1, 2),
    menu::Send("mnHiScoreDaily", QT_TRANSLATE_NOOP("Menu", "今日のゲーム(&D)"), TCommand::HiScore,
               2, 2),
    menu::Window("mnStatistics", QT_TRANSLATE_NOOP("Menu", "統計(&T)..."), TMenuAction::Statistics),
    menu::Menu("mnPieces", QT_TRANSLATE_NOOP("Menu", "駒(&P)"), 1),
    menu::PieceSet("mnPiecesKanji", QT_TRANSLATE_NOOP("Menu", "漢字(&K)"), psKanji),
    menu::PieceSet("mnPiecesMoves", QT_TRANSLATE_NOOP("Menu", "動き(&M)"), psMoveMarks),
    menu::Separator("N2"),
    menu::Window("mnNomalSize", QT_TRANSLATE_NOOP("Menu", "標準サイズ(&N)"),
                 TMenuAction::NormalSize),
    // The options: no game key and no other shortcut uses F8 or F11.
    menu::Window("mnVolume", QT_TRANSLATE_NOOP("Menu", "音量(&V)..."), TMenuAction::Volume),
    menu::Shortcut(menu::Window("mnMute", QT_TRANSLATE_NOOP("Menu", "消音(&U)"), TMenuAction::Mute),
                   VirtualKey::F1 + 7, "F8"),
    menu::Shortcut(menu::Window("mnFullScreen", QT_TRANSLATE_NOOP("Menu", "全画面(&F)"),
                                TMenuAction::FullScreen),
                   VirtualKey::F1 + 10, "F11"),
    menu::Window("mnHighContrast", QT_TRANSLATE_NOOP("Menu", "ハイコントラスト(&C)"),
                 TMenuAction::HighContrast),
    menu::Menu("mnAssists", QT_TRANSLATE_NOOP("Menu", "補助表示(&A)"), 1),
    menu::Assist("mnAssistLanding", QT_TRANSLATE_NOOP("Menu", "落ちる場所(&F)"), asLanding),
    menu::Assist("mnAssistMoves", QT_TRANSLATE_NOOP("Menu", "駒の動き(&M)"), asMoves),
    menu::Assist("mnAssistPromotion", QT_TRANSLATE_NOOP("Menu", "成りの線(&P)"), asPromotion),
    menu::Separator("N3"),
    menu::Menu("mnLanguage", QT_TRANSLATE_NOOP("Menu", "言語(&L)"), 1),
    menu::Language("mnLanguageJa", QT_TRANSLATE_NOOP("Menu", "日本語(&J)"), TLanguage::Japanese),
    menu::Language("mnLanguageEn", QT_TRANSLATE_NOOP("Menu", "&English"), TLanguage::English),
    menu::Menu("mnHelp", QT_TRANSLATE_NOOP("Menu", "ヘルプ(&H)")),
    menu::Shortcut(
        menu::Send("mnHelpContents", QT_TRANSLATE_NOOP("Menu", "目次(&C)"), TCommand::Help),
        VirtualKey::F1, "F1"),
    menu::Shortcut(
        menu::Send("mnLesson", QT_TRANSLATE_NOOP("Menu", "レッスン(&L)"), TCommand::Lesson, 1),
        VirtualKey::F2, "F2"),
    menu::Send("mnAbout", QT_TRANSLATE_NOOP("Menu", "バージョン情報(&A)"), TCommand::Version),
};

// ---- Watching a replay: the window's menu, and the page's menu and buttons.

// What a watching item does.
enum class TWatchAction : std::uint8_t {
    Open,         // a file dialog, then the replay chosen is watched
    OpenKept,     // a list of the kept replays (the tables' rows, the last games), then that one
    PauseResume,  // the watch stops or goes on
    Slower,       // half the speed, down to ×½
    Faster,       // twice the speed, up to ×8
    StepBack,     // to the start of the pair on show, or of the one before
    StepForward,  // to the start of the next pair
    ToStart,      // to the game's start
    ToEnd,        // to the game's end
    JumpTo,       // to a moment given in seconds
    PlayFromHere, // a practice game from the position on show
    Stop,         // back to the window's own game
};

struct TWatchItem {
    std::string_view Name;
    std::string_view Caption;
    TWatchAction Action = TWatchAction::Open;
    int Shortcut = 0; // a virtual-key code, 0 for none; bound only while a replay is watched
    std::string_view ShortcutLabel; // how the page's menu names that key, as the window's does
};

// While a replay is on show the player's own game waits: its keys, its timer and what would
// start, stop or change it go nowhere (Esc pauses the watch instead).
constexpr bool WatchKeepsFromGame(TCommand command) {
    switch (command) {
    case TCommand::Tick:
    case TCommand::KeyDown:
    case TCommand::KeyUp:
    case TCommand::Start:
    case TCommand::Cancel:
    case TCommand::Stage:
    case TCommand::Daily:
    case TCommand::Lesson:
        return true;
    default:
        return false;
    }
}

// The item that opens a replay, in the Game menu above Exit, and the submenu of watching
// below it.
inline constexpr TWatchItem OpenReplayItem{
    "mnOpenReplay", QT_TRANSLATE_NOOP("Menu", "リプレイを開く(&R)..."), TWatchAction::Open, 0, ""};
inline constexpr TWatchItem KeptReplaysItem{"mnKeptReplays",
                                            QT_TRANSLATE_NOOP("Menu", "保存したリプレイ(&K)..."),
                                            TWatchAction::OpenKept, 0, ""};
inline constexpr std::string_view WatchMenuName = "mnWatch";
inline constexpr std::string_view WatchMenuCaption =
    QT_TRANSLATE_NOOP("Menu", "リプレイの再生(&W)");
inline constexpr std::array WatchMenu{
    TWatchItem{"mnWatchPause", QT_TRANSLATE_NOOP("Menu", "一時停止(&P)"), TWatchAction::PauseResume,
               VirtualKey::Space, "Space"},
    TWatchItem{"mnWatchSlower", QT_TRANSLATE_NOOP("Menu", "遅く(&L)"), TWatchAction::Slower,
               VirtualKey::Down, "Down"},
    TWatchItem{"mnWatchFaster", QT_TRANSLATE_NOOP("Menu", "速く(&F)"), TWatchAction::Faster,
               VirtualKey::Up, "Up"},
    TWatchItem{"mnWatchBack", QT_TRANSLATE_NOOP("Menu", "一手戻る(&B)"), TWatchAction::StepBack,
               VirtualKey::Left, "Left"},
    TWatchItem{"mnWatchForward", QT_TRANSLATE_NOOP("Menu", "一手進む(&N)"),
               TWatchAction::StepForward, VirtualKey::Right, "Right"},
    TWatchItem{"mnWatchStart", QT_TRANSLATE_NOOP("Menu", "最初へ(&S)"), TWatchAction::ToStart,
               VirtualKey::Home, "Home"},
    TWatchItem{"mnWatchEnd", QT_TRANSLATE_NOOP("Menu", "最後へ(&E)"), TWatchAction::ToEnd,
               VirtualKey::End, "End"},
    TWatchItem{"mnWatchJump", QT_TRANSLATE_NOOP("Menu", "時刻へ移動(&J)..."), TWatchAction::JumpTo,
               'J', "J"},
    TWatchItem{"mnWatchPlay", QT_TRANSLATE_NOOP("Menu", "ここから遊ぶ(&H)"),
               TWatchAction::PlayFromHere, 'P', "P"},
    TWatchItem{"mnWatchStop", QT_TRANSLATE_NOOP("Menu", "視聴をやめる(&Q)"), TWatchAction::Stop,
               'Q', "Q"},
};

// ---- The world tables: a submenu of View below Statistics.

enum class TWorldAction : std::uint8_t {
    Table,  // the world table Argument names (0 normal, 1 stage mode, 2 the day's game)
    Send,   // whether the runs go to the world tables: asked again
    Server, // the server's address
};

struct TWorldItem {
    std::string_view Name;
    std::string_view Caption;
    TWorldAction Action = TWorldAction::Table;
    int Argument = 0;
};

inline constexpr std::string_view WorldMenuName = "mnWorld";
inline constexpr std::string_view WorldMenuCaption =
    QT_TRANSLATE_NOOP("Menu", "世界ランキング(&W)");
inline constexpr std::array WorldMenu{
    TWorldItem{"mnWorldNormal", QT_TRANSLATE_NOOP("Menu", "通常モード(&N)..."), TWorldAction::Table,
               0},
    TWorldItem{"mnWorldStage", QT_TRANSLATE_NOOP("Menu", "ステージモード(&S)..."),
               TWorldAction::Table, 1},
    TWorldItem{"mnWorldDaily", QT_TRANSLATE_NOOP("Menu", "今日のゲーム(&D)..."),
               TWorldAction::Table, 2},
    TWorldItem{"mnWorldSend", QT_TRANSLATE_NOOP("Menu", "記録を送る(&E)..."), TWorldAction::Send,
               0},
    TWorldItem{"mnWorldServer", QT_TRANSLATE_NOOP("Menu", "サーバー(&A)..."), TWorldAction::Server,
               0},
};

// The menu item whose shortcut is key, if any: a key no player's action may take.
constexpr const TMenuEntry* MenuShortcutOf(int key) {
    for (const TMenuEntry& entry : MenuBar)
        if (entry.Shortcut != 0 && entry.Shortcut == key) return &entry;
    return nullptr;
}

constexpr int CountStageItems() {
    int count = 0;
    for (const TMenuEntry& entry : MenuBar)
        if (entry.Radio && entry.Action == TMenuAction::Command &&
            entry.Command == TCommand::Stage && entry.Argument == count)
            ++count;
    return count;
}
static_assert(CountStageItems() == StageMenuItems, "one Start stage item per tag, in order");

// The assist items, one per TAssist bit.
constexpr std::uint32_t AssistItemBits() {
    std::uint32_t bits = 0;
    for (const TMenuEntry& entry : MenuBar)
        if (entry.Action == TMenuAction::Assist) bits |= static_cast<std::uint32_t>(entry.Argument);
    return bits;
}
static_assert(AssistItemBits() == AllAssists, "an assist item for every assist");

} // namespace vostral::frame
