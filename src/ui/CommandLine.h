// The program's command line: "--help" and "--version" answer without opening a window (and
// so without a display); Qt's own options (-platform, -display, -style, ...) pass on to Qt;
// anything else is a usage error. A bare "--" ends the options, as in every Unix program. The
// one other argument the game takes is a replay to watch, a file whose name ends in ".vsrp"
// (before or after "--"); any other argument is a usage error.
#pragma once

#include <string>
#include <string_view>

namespace vostral {

struct TCommandLine {
    enum class TAction { Play, Help, Version, UsageError };
    TAction Action = TAction::Play;
    std::string Error;  // for a usage error: what was wrong, without the program's name
    std::string Replay; // a replay file to watch once the window is open, or empty
};

inline constexpr int UsageErrorStatus = 2;

TCommandLine ParseCommandLine(int argc, const char* const* argv);

// "vostral 1.0.0".
std::string VersionText();
// The usage, the keys and where the settings are kept.
std::string HelpText(std::string_view storePath);

} // namespace vostral
