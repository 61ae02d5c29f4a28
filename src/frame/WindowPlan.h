// The window around the board as data, without any toolkit: the panel's places and colours,
// the credits' type, the menu and the command each item sends, the keys the window knows by
// name, the held-button repeat, the touch buttons and the tune's calls. The desktop window is
// built from it, and tools/pageconst writes it out as the browser page's constants, so that
// the two front ends cannot drift apart.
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

// ---- The panel right of the board: labels above white displays, the next pair, the gauge.

inline constexpr int PanelWidth = 88;
inline constexpr int GaugeWidth = 17; // at the panel's right edge, its full height
inline constexpr int DisplayWidth = 65;
inline constexpr int DisplayHeight = 24;
inline constexpr int NextTop = 224;
// The client area at the design size: the board beside the panel, with four pixels to spare
// (the board stays the largest square left of the panel, so the green shows there).
inline constexpr int NormalClientWidth = 408;
inline constexpr int NormalClientHeight = FrameSide;
static_assert(NormalClientWidth >= FrameSide + PanelWidth, "the board fits beside the panel");

inline constexpr TRgb GaugeBarColour{0, 0, 255};
inline constexpr TRgb GaugeWellColour{0, 0, 96};
inline constexpr TRgb GaugeFrameColour{0, 0, 0};
inline constexpr TRgb PanelTextColour{255, 255, 255};

struct TPanelLabel {
    std::string_view Name;
    std::string_view Caption;
    int Top = 0;
};

struct TPanelDisplay {
    std::string_view Name;
    std::string_view First; // what it shows before the first game
    int Top = 0;
};

inline constexpr TPanelLabel PointLabel{"lbPoint", QT_TRANSLATE_NOOP("Panel", "得点："), 8};
inline constexpr TPanelLabel LevelLabel{"lbLevel", QT_TRANSLATE_NOOP("Panel", "レベル："), 72};
inline constexpr TPanelLabel TimeLabel{"lbTime", QT_TRANSLATE_NOOP("Panel", "時間："), 136};
inline constexpr TPanelLabel NextLabel{"lbNext", QT_TRANSLATE_NOOP("Panel", "NEXT："), 200};
inline constexpr std::array PanelLabels{PointLabel, LevelLabel, TimeLabel, NextLabel};

// In the order of the score, level and time changes (vcScore, vcLevel, vcTime).
inline constexpr TPanelDisplay PointDisplay{"edPoint", "0", 32};
inline constexpr TPanelDisplay LevelDisplay{"edLevel", "1", 96};
inline constexpr TPanelDisplay TimeDisplay{"edTime", "0", 160};
inline constexpr std::array PanelDisplays{PointDisplay, LevelDisplay, TimeDisplay};

// ---- The credits over the frame.

// A line is a fifteenth of the frame's height; a heading, marked by a leading '#', is one and
// a half times that.
inline constexpr int CreditLinesPerFrame = TGame::CreditLinesPerFrame;
inline constexpr double CreditHeadingScale = 1.5;
inline constexpr char CreditHeadingMark = TGame::CreditHeadingMark;
// Standing still (for a player who asks for less motion): every line on the frame at once,
// a line and a half apart.
inline constexpr double StillCreditSpacing = 1.5;

// ---- The menu.

// What an item does besides sending a command to the game: the window's own actions.
enum class TMenuAction : std::uint8_t {
    Command,    // sends Command with Argument
    Exit,       // closes the window
    NormalSize, // the window back to its design size
    PieceSet,   // the pieces drawn from the sheet of PieceSheetNames[Argument]
    Language,   // the texts in the language Argument names (a TLanguage), at once
};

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
    menu::Menu("mnPieces", QT_TRANSLATE_NOOP("Menu", "駒(&P)"), 1),
    menu::PieceSet("mnPiecesKanji", QT_TRANSLATE_NOOP("Menu", "漢字(&K)"), psKanji),
    menu::PieceSet("mnPiecesMoves", QT_TRANSLATE_NOOP("Menu", "動き(&M)"), psMoveMarks),
    menu::Separator("N2"),
    menu::Window("mnNomalSize", QT_TRANSLATE_NOOP("Menu", "標準サイズ(&N)"),
                 TMenuAction::NormalSize),
    menu::Menu("mnLanguage", QT_TRANSLATE_NOOP("Menu", "言語(&L)"), 1),
    menu::Language("mnLanguageJa", QT_TRANSLATE_NOOP("Menu", "日本語(&J)"), TLanguage::Japanese),
    menu::Language("mnLanguageEn", QT_TRANSLATE_NOOP("Menu", "&English"), TLanguage::English),
    menu::Menu("mnHelp", QT_TRANSLATE_NOOP("Menu", "ヘルプ(&H)")),
    menu::Shortcut(
        menu::Send("mnHelpContents", QT_TRANSLATE_NOOP("Menu", "目次(&C)"), TCommand::Help),
        VirtualKey::F1, "F1"),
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

// The panel's line under the next pair: what is on show when it is not a game of the
// player's own.
inline constexpr int WatchLineTop = NextTop + NextHeight + 4;
// Small enough that a date (2023/11/14) fits the panel beside the gauge on one row.
inline constexpr int WatchLinePixels = 11;
// The page's own ways to a replay: a link that carries it (its fragment), a file dropped on
// the page, and the bar of buttons under the board while one is watched.
inline constexpr std::string_view ShareReplayName = "mnWatchShare";
inline constexpr std::string_view ShareReplayCaption =
    QT_TRANSLATE_NOOP("Menu", "リンクをコピー(&C)");
inline constexpr std::string_view ReplayLinkKey = "replay";

constexpr int CountStageItems() {
    int count = 0;
    for (const TMenuEntry& entry : MenuBar)
        if (entry.Radio && entry.Action == TMenuAction::Command &&
            entry.Command == TCommand::Stage && entry.Argument == count)
            ++count;
    return count;
}
static_assert(CountStageItems() == StageMenuItems, "one Start stage item per tag, in order");

// How the page's module reports a Start stage item: one bit each.
enum TMenuItemBits : std::uint8_t { mbVisible = 1u << 0, mbChecked = 1u << 1 };

// ---- Keys.

// The keys a browser names (KeyboardEvent.key) and their virtual-key codes; letters, digits
// and function keys follow from their ranges (VirtualKeys.h).
struct TNamedKey {
    std::string_view Name;
    int Code = 0;
};

inline constexpr std::array NamedKeys{
    TNamedKey{"Backspace", VirtualKey::Backspace},
    TNamedKey{"Tab", VirtualKey::Tab},
    TNamedKey{"Clear", VirtualKey::Clear},
    TNamedKey{"Enter", VirtualKey::Return},
    TNamedKey{"Shift", VirtualKey::Shift},
    TNamedKey{"Control", VirtualKey::Control},
    TNamedKey{"Alt", VirtualKey::Alt},
    TNamedKey{"Pause", VirtualKey::Pause},
    TNamedKey{"CapsLock", VirtualKey::CapsLock},
    TNamedKey{"Escape", VirtualKey::Escape},
    TNamedKey{" ", VirtualKey::Space},
    TNamedKey{"PageUp", VirtualKey::PageUp},
    TNamedKey{"PageDown", VirtualKey::PageDown},
    TNamedKey{"End", VirtualKey::End},
    TNamedKey{"Home", VirtualKey::Home},
    TNamedKey{"ArrowLeft", VirtualKey::Left},
    TNamedKey{"ArrowUp", VirtualKey::Up},
    TNamedKey{"ArrowRight", VirtualKey::Right},
    TNamedKey{"ArrowDown", VirtualKey::Down},
    TNamedKey{"Insert", VirtualKey::Insert},
    TNamedKey{"Delete", VirtualKey::Delete},
};

// The keypad's operators by the key's place (KeyboardEvent.code), as Num Lock gives them.
inline constexpr std::array KeypadOperators{
    TNamedKey{"NumpadMultiply", VirtualKey::Multiply},
    TNamedKey{"NumpadAdd", VirtualKey::Add},
    TNamedKey{"NumpadSubtract", VirtualKey::Subtract},
    TNamedKey{"NumpadDecimal", VirtualKey::Decimal},
    TNamedKey{"NumpadComma", VirtualKey::Decimal},
    TNamedKey{"NumpadDivide", VirtualKey::Divide},
    TNamedKey{"NumpadEnter", VirtualKey::Return},
};

// ---- A held button: a pad's or a touch screen's.

// A held side move repeats as a keyboard's key does: after the delay, then at the interval.
// A held drop already drops fast, and a held turn turns once, so only the side moves repeat.
struct THeldRepeat {
    std::array<int, 2> Keys{VirtualKey::Left, VirtualKey::Right};
    int DelayMs = 250;
    int IntervalMs = 50;

    constexpr bool Repeats(int key) const {
        for (const int repeating : Keys)
            if (repeating == key) return true;
        return false;
    }
};

inline constexpr THeldRepeat HeldRepeat{};

// The buttons of a touch screen, in two groups under the board: the moves with start, the
// turns and the drop with pause. A button sends its key while held, or its menu command.
enum class TTouchGroup : std::uint8_t { Moves, Turns };

struct TTouchButton {
    TTouchGroup Group = TTouchGroup::Moves;
    std::string_view Label;
    std::string_view Name; // what a screen reader says
    int Key = 0;           // a virtual-key code, or 0 for a command
    TCommand Command = TCommand::Tick;
};

inline constexpr std::array TouchButtons{
    TTouchButton{TTouchGroup::Moves, QT_TRANSLATE_NOOP("Touch", "←"),
                 QT_TRANSLATE_NOOP("Touch", "左"), VirtualKey::Left},
    TTouchButton{TTouchGroup::Moves, QT_TRANSLATE_NOOP("Touch", "→"),
                 QT_TRANSLATE_NOOP("Touch", "右"), VirtualKey::Right},
    TTouchButton{TTouchGroup::Moves, QT_TRANSLATE_NOOP("Touch", "開始"),
                 QT_TRANSLATE_NOOP("Touch", "開始"), 0, TCommand::Start},
    TTouchButton{TTouchGroup::Turns, QT_TRANSLATE_NOOP("Touch", "↺"),
                 QT_TRANSLATE_NOOP("Touch", "左回転"), VirtualKey::Z},
    TTouchButton{TTouchGroup::Turns, QT_TRANSLATE_NOOP("Touch", "↻"),
                 QT_TRANSLATE_NOOP("Touch", "右回転"), VirtualKey::X},
    TTouchButton{TTouchGroup::Turns, QT_TRANSLATE_NOOP("Touch", "↓"),
                 QT_TRANSLATE_NOOP("Touch", "落とす"), VirtualKey::Down},
    TTouchButton{TTouchGroup::Turns, QT_TRANSLATE_NOOP("Touch", "一時停止"),
                 QT_TRANSLATE_NOOP("Touch", "一時停止"), 0, TCommand::Pause},
};

// ---- The page's files in its module's file system: the store file, which the page fills
// from the browser's storage before the game starts and keeps there whenever the game writes it,
// and where a records file the player loads is put to be read.
inline constexpr const char* PageStoreFolder = "/store";
inline constexpr const char* PageStoreFile = "/store/Vostral.reg";
inline constexpr const char* PageLoadedFile = "/store/Loaded.reg";
// The kept replays, named and pruned as on the desktop (ReplayShelf.h); the page mirrors the
// folder into the browser's storage.
inline constexpr const char* PageReplayFolder = "/replays";

// ---- The tune, as the game's host asks the page to play it.

enum class TMusicCall : std::uint8_t {
    KeepAlive = 0,   // start the tune again if it has stopped
    Stop = 1,        // stop it
    PauseResume = 2, // a playing tune pauses, a paused one resumes
};

} // namespace vostral::frame
