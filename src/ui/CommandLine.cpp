/*
 * Sorts the arguments into the game's own options, Qt's options and a replay to watch.
 * ParseCommandLine walks them once and returns an action with its error or replay; NamesAReplay
 * and TakeReplay handle the file argument on both sides of a bare "--". Qt's options are
 * recognised here just to step over them and their values. A usage error does not end the walk, so
 * a later "--help" or "--version" before the "--" still wins.
 */
#include "CommandLine.h"

#include <algorithm>
#include <array>

namespace vostral {
namespace {

// The options that every Qt program takes (QGuiApplication, QApplication and the X11
// platform), with one dash or two; those in the first list take the next argument as their
// value, or one after "=".
constexpr std::array QtOptionsWithValue{"platform",
                                        "platformpluginpath",
                                        "platformtheme",
                                        "plugin",
                                        "qwindowgeometry",
                                        "qwindowicon",
                                        "qwindowtitle",
                                        "session",
                                        "display",
                                        "geometry",
                                        "style",
                                        "stylesheet",
                                        "name",
                                        "title",
                                        "visual",
                                        "ncols",
                                        "im",
                                        "qmljsdebugger"};
constexpr std::array QtFlags{"reverse", "widgetcount", "nograb",     "dograb",
                             "sync",    "cmap",        "testability"};

template <std::size_t N>
bool Contains(const std::array<const char*, N>& names, std::string_view name) {
    // Comparing with a string_view compares the characters; two plain char pointers would compare
    // addresses.
    return std::any_of(names.begin(), names.end(),
                       [name](const char* known) { return name == known; });
}

// A replay's file, by the ending of its name (in any case).
bool NamesAReplay(std::string_view argument) {
    constexpr std::string_view ending = ".vsrp";
    // A bare ".vsrp" has no name before the ending and is not taken; "a.vsrp", one character
    // longer, is.
    if (argument.size() <= ending.size()) return false;
    const std::string_view tail = argument.substr(argument.size() - ending.size());
    // Lowers only the argument's letters, so the ending above must stay in lower case. The ASCII
    // ranges keep the match independent of the locale.
    return std::equal(tail.begin(), tail.end(), ending.begin(), [](char a, char b) {
        return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
    });
}

// Takes the argument as the replay to watch, if it names one and is the first.
bool TakeReplay(TCommandLine& result, std::string_view argument) {
    // True means the argument has been dealt with, even if that made it an error, so the caller
    // must not report it again.
    if (!NamesAReplay(argument)) return false;
    // An error already found is kept, and the replay is passed over.
    if (result.Action == TCommandLine::TAction::UsageError) return true;
    // A second replay replaces the whole result, which also clears the first one's path.
    if (!result.Replay.empty())
        result = {TCommandLine::TAction::UsageError,
                  "only one replay can be watched: '" + std::string(argument) + "'",
                  {}};
    else
        result.Replay = argument;
    return true;
}

} // namespace

TCommandLine ParseCommandLine(int argc, const char* const* argv) {
    TCommandLine result;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A bare "--" ends the options: whatever follows is taken as it is, never as an option.
        if (argument == "--" && !optionsEnded) {
            optionsEnded = true;
            continue;
        }
        // After the "--" even "--help" is an ordinary argument and ends up as unexpected.
        if (optionsEnded) {
            if (TakeReplay(result, argument)) continue;
            if (result.Action != TCommandLine::TAction::UsageError)
                result = {TCommandLine::TAction::UsageError,
                          "unexpected argument '" + std::string(argument) + "'",
                          {}};
            continue;
        }
        if (argument == "--help" || argument == "-h") return {TCommandLine::TAction::Help, {}, {}};
        if (argument == "--version") return {TCommandLine::TAction::Version, {}, {}};
        // An empty argument and a lone "-" come here too, which guarantees that argument[1] exists
        // below.
        if (argument.size() < 2 || argument[0] != '-') {
            if (TakeReplay(result, argument)) continue;
            result = {TCommandLine::TAction::UsageError,
                      "unexpected argument '" + std::string(argument) + "'",
                      {}};
            continue; // a later --help still answers
        }
        std::string_view name = argument.substr(argument[1] == '-' ? 2 : 1);
        const std::size_t equals = name.find('=');
        const bool valueAttached = equals != std::string_view::npos;
        // With "--style=fusion" the name becomes "style" and nothing more is skipped; with
        // "--style fusion" the next argument is skipped as its value.
        if (valueAttached) name = name.substr(0, equals);
        if (Contains(QtOptionsWithValue, name)) {
            // The skipped value is not examined, so it may begin with a dash. If the option comes
            // last, the index passes argc and the loop simply ends.
            if (!valueAttached) ++i; // Qt reads the value that follows
            continue;
        }
        // A flag takes no value, so "--sync=1" falls through to the unknown option error while
        // "--sync" is accepted.
        if (Contains(QtFlags, name) && !valueAttached) continue;
        if (result.Action != TCommandLine::TAction::UsageError)
            result = {TCommandLine::TAction::UsageError,
                      "unknown option '" + std::string(argument) + "'",
                      {}};
    }
    return result;
}

std::string VersionText() {
    // The two literals are joined at compile time, so the macro must expand to a string literal.
    return "vostral " VOSTRAL_VERSION;
}

std::string HelpText(std::string_view storePath) {
    std::string text = "Usage: vostral [--help | --version] [Qt options] [REPLAY.vsrp]\n"
                       "Pairs of shogi pieces fall into a 9 x 9 board: capture in chains.\n"
                       "\n"
                       "  --help      show this help and quit\n"
                       "  --version   show the version and quit\n"
                       "  REPLAY.vsrp watch this replay of a game\n"
                       "\n"
                       "Keys:\n"
                       "  Enter                     start a game\n"
                       "  Esc                       pause or resume\n"
                       "  Left, Right (keypad 4 6)  move the falling pair\n"
                       "  Up, Z (keypad 5)          turn the pair counter-clockwise\n"
                       "  X (keypad 8)              turn the pair clockwise\n"
                       "  Down (keypad 2)           drop fast while held\n"
                       "  F1                        the help page\n"
                       "  F8                        mute, or the sound back\n"
                       "  F11                       full screen, or the window back\n"
                       "\n"
                       "Settings and high scores are kept in ";
    // The path is added as given, after the sentence that the literal leaves open, so that literal
    // must keep its trailing space.
    text += storePath;
    text += "\n";
    return text;
}

} // namespace vostral
