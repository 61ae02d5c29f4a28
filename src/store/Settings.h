// The game's settings in the store: the two picture paths, the window's bounds and the
// high-score record, under these keys of the user's root:
//
//   \Software\Kelvane\Vostral\Picture   "Main", "Board"                  strings
//   \Software\Kelvane\Vostral\Form      "Left", "Top", "Width", "Height"  32-bit integers
//   \Software\Kelvane\Vostral           "Score"                           724 bytes of binary
//                                       "Daily"   the day's games' table, binary (DailyTable.h)
//                                       "ScoreNames"                      binary (FullNames.h)
//                                       "ScoreAssists"                    binary (AssistMarks.h)
//   \Software\Kelvane\Vostral\Option    "Language"                        string, "ja" or "en"
//                                       "MusicVolume", "EffectsVolume"    32-bit, 0 to 100
//                                       "Mute", "FullScreen", "HighContrast" 32-bit, 0 or 1
//                                       "Assists"  the assists on (TAssist bits), 32-bit integer
//   \Software\Kelvane\Vostral\Handling  "RepeatDelay", "RepeatInterval"   32-bit integers, ms
//                                       "Keys", "PadButtons"              strings
//   \Software\Kelvane\Vostral\Statistics "Games", "PlayTime" (seconds), "BestScore",
//                                       "LongestChain", "Captured00" ... "Captured11" (by
//                                       the piece's type), "CapturedJama"  32-bit integers
//
// The statistics are kept over all games, added to by every game that ends (AddStatistics
// reads what the store holds first, so that two windows' games are both counted); a value
// that is missing, of another type or negative reads as zero, and costs nothing else.
// The options (Options.h) are later values too, written once the player has changed one; a
// volume out of its range is brought within it, and one of another type reads as its default.
// The language is a later value: written only once the player has chosen one, and ignored by
// a version that does not know it, as it ignores any value it does not read.
// The handling values are later ones too, written once the player has changed them: the repeat
// of a held side move and the keys of play as the front ends write them (frame/HeldRepeat.h,
// frame/KeyBindings.h). A value that is missing or of another type reads as none kept (0 or
// empty), and the front ends take the defaults for it, as for one they cannot read.
// "ScoreNames" holds the players' names in full beside the record's code page 932 ones, and
// "ScoreAssists" marks the rows whose runs were played with an assist on; a version that does
// not know them leaves them alone, and a row they no longer match ignores them. The assists
// are a later value too, written once the player has turned one on.
//
// They are read once when the window is made and written back when it closes; a new row in a
// high-score table or a newly unlocked stage is written at once with SaveHiScore.
#pragma once

#include "HiScore.h"
#include "Options.h"
#include "Registry.h"
#include "Statistics.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vostral {

inline constexpr std::string_view PictureKey = "\\Software\\Kelvane\\Vostral\\Picture";
inline constexpr std::string_view FormKey = "\\Software\\Kelvane\\Vostral\\Form";
inline constexpr std::string_view ScoreKey = "\\Software\\Kelvane\\Vostral";
inline constexpr std::string_view OptionKey = "\\Software\\Kelvane\\Vostral\\Option";
inline constexpr std::string_view HandlingKey = "\\Software\\Kelvane\\Vostral\\Handling";
inline constexpr std::string_view StatisticsKey = "\\Software\\Kelvane\\Vostral\\Statistics";
// Beside "Score", so that a version of the game that knows no day's game reads its record as
// before and leaves this value alone.
inline constexpr std::string_view DailyValue = "Daily";
inline constexpr std::string_view FullNamesValue = "ScoreNames";
inline constexpr std::string_view AssistMarksValue = "ScoreAssists";
inline constexpr std::string_view AssistsValue = "Assists";
// Under OptionKey: 1 once the lesson was offered at a first start.
inline constexpr std::string_view LessonValue = "Lesson";

// The window's outer bounds in screen pixels.
struct TFormBounds {
    static constexpr std::int32_t DesignLeft = 294;
    static constexpr std::int32_t DesignTop = 114;
    static constexpr std::int32_t DesignWidth = 416;
    static constexpr std::int32_t DesignHeight = 371;

    // The "Form" key exists: the window takes these bounds instead of centring itself at its
    // design size.
    bool Stored = false;
    std::int32_t Left = DesignLeft;
    std::int32_t Top = DesignTop;
    std::int32_t Width = DesignWidth;
    std::int32_t Height = DesignHeight;
};

// How the player handles the pair, as kept: 0 and empty for a value never chosen.
struct THandlingSettings {
    std::int32_t RepeatDelayMs = 0;
    std::int32_t RepeatIntervalMs = 0;
    std::string Keys;       // the keyboard's keys of each action
    std::string PadButtons; // the game controller's buttons of each action

    bool Chosen() const {
        return RepeatDelayMs != 0 || RepeatIntervalMs != 0 || !Keys.empty() || !PadButtons.empty();
    }
    bool operator==(const THandlingSettings&) const = default;
};

struct TSettings {
    std::string MainPicture = "Shogi.bmp";  // the piece sprite sheet, UTF-8 path
    std::string BoardPicture = "Board.bmp"; // the board tile, UTF-8 path
    TFormBounds Form;
    // The language the player chose from the menu, as its code ("ja", "en"); empty until then,
    // when the game follows the desktop's locale.
    std::string Language;
    TOptions Options;
    // The assists the player turned on (TAssist bits, Command.h); none at first.
    std::int32_t Assists = 0;
    // The lesson was offered at a first start, and played to its end or skipped: it is not
    // offered again (kept as "Option\\Lesson" = 1).
    bool LessonOffered = false;
    THandlingSettings Handling;
};

// Reads every setting, each missing one taking its default; a store without "Score" gives
// the record of a first start (ClearHiScore). A "Score" shorter than the record fills it from
// the start, the rest being zero. Creates the "Picture" key and the game's key if they are
// missing. Raises ERegistryException for a value of another type or a "Score" longer than
// the record.
void LoadSettings(TRegistry& registry, TSettings& settings, THiScore& hiScore);

// Reads "Score" alone into hiScore, with the full names that still match its rows, as
// LoadSettings does; returns false, leaving hiScore as it is, if there is no such value. Leaves
// the game's key open.
bool ReadHiScore(TRegistry& registry, THiScore& hiScore);

// Writes all eight values, the language if one was chosen and the options if they are kept, the
// record last, and releases the store (a file is written then).
void SaveSettings(TRegistry& registry, const TSettings& settings, const THiScore& hiScore);

// Writes "Score" and its "ScoreNames" and "ScoreAssists", and leaves the game's key open.
void WriteHiScore(TRegistry& registry, const THiScore& hiScore);

// Writes only "Language", and releases the store: the page keeps the player's choice at once.
void SaveLanguage(TRegistry& registry, std::string_view language);
// Writes only "Assists", and releases the store, as SaveLanguage.
void SaveAssists(TRegistry& registry, std::int32_t assists);

// Writes only the options, and releases the store: an option is kept the moment it changes.
void SaveOptions(TRegistry& registry, const TOptions& options);

// Writes only "Lesson" (the lesson offered, LessonOffered), and releases the store.
void SaveLessonOffered(TRegistry& registry);

// Writes only the handling values, and releases the store: kept the moment the player changes
// them.
void SaveHandling(TRegistry& registry, const THandlingSettings& handling);

// The statistics the store holds, each damaged or missing value as zero. Leaves the key open.
TStatistics ReadStatistics(TRegistry& registry);

// Adds more to the statistics the store holds, writes them and releases the store; returns
// what it wrote.
TStatistics AddStatistics(TRegistry& registry, const TStatistics& more);

// Writes only "Score" and "ScoreNames", and releases the store: the record is kept the moment
// it changes.
void SaveHiScore(TRegistry& registry, const THiScore& hiScore);

} // namespace vostral
