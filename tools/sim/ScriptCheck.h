// Scenario files that carry their own expected output: after a command, the lines starting
// with "#>" are what that command must print. To vostral-sim they are comments, so the same
// file also runs as a plain scenario.
#pragma once

#include <iosfwd>
#include <string>

namespace vostral::sim {

// Runs the scenario in path and compares every command's output with its "#>" lines. Reports
// the first difference on err; returns the process exit status (0 all equal, 1 a difference
// or an error of the settings store, 2 a line the simulation could not take or a file that
// cannot be read).
int CheckScript(const std::string& path, std::ostream& err);

// Runs the scenario and writes the file back with each command's actual output as its "#>"
// lines, for a developer to review in the diff.
int BlessScript(const std::string& path, std::ostream& err);

} // namespace vostral::sim
