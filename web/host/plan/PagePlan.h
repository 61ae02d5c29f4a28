// What only the browser page needs of the window around the board, as data: the keys a
// browser names, the touch buttons, the bits of a Start stage item, a replay's link, the files
// in the module's file system and the tune's calls. The module reads it, and tools/pageconst
// writes it out as the page's constants.
#pragma once

#include "Command.h"
#include "SourceText.h"
#include "VirtualKeys.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vostral::web {

// The page's own ways to a replay: a link that carries it (its fragment), a file dropped on
// the page, and the bar of buttons under the board while one is watched.
inline constexpr std::string_view ShareReplayName = "mnWatchShare";
inline constexpr std::string_view ShareReplayCaption =
    QT_TRANSLATE_NOOP("Menu", "リンクをコピー(&C)");
inline constexpr std::string_view ReplayLinkKey = "replay";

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

// ---- The options the page keeps in its store file (Options.h), by the number vostral_option
// reads each under.
enum class TPageOption : std::uint8_t {
    MusicVolume = 0,
    EffectsVolume = 1,
    Muted = 2,
    HighContrast = 3,
};

} // namespace vostral::web
