/*
 * Runs a scenario file and sets what each command printed against the "#>" lines below it.
 * ReadLines loads the file and RunSteps plays it in one simulation, building a list of steps in
 * file order; CheckScript then compares the two sides of each step, while BlessScript writes the
 * printed side back into the file. Both return early when the run fails, so a failed run never
 * rewrites a script.
 */
#include "ScriptCheck.h"

#include "Registry.h"
#include "Scenario.h"

#include <fstream>
#include <sstream>
#include <string_view>
#include <vector>

namespace vostral::sim {

namespace {

constexpr std::string_view ExpectPrefix = "#>";

// Shorter lines are fine: substr from position 0 gives what there is, even for an empty line.
bool IsExpectation(std::string_view line) {
    return line.substr(0, 2) == ExpectPrefix;
}

// Only one blank is taken off, so output that starts with a blank can be expected too: "#>  x"
// stands for " x". Carriage returns go, so a CRLF file compares equal.
std::string_view ExpectedText(std::string_view line) {
    line.remove_prefix(ExpectPrefix.size());
    if (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    while (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// One line of the file that the simulation executes, with the lines it printed and the
// expectations written below it.
struct TStep {
    std::size_t LineNumber = 0; // 1-based
    std::string Command;
    std::vector<std::string> Expected;
    std::vector<std::string> Actual;
};

// The final line feed adds no empty line, but one in the middle does: "a\n\nb\n" gives "a", "" and
// "b". Empty text gives no lines.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines, std::ostream& err) {
    std::ifstream in(path);
    if (!in) {
        err << "vostral-sim: cannot read " << path << '\n';
        return false;
    }
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return true;
}

// Runs every non-expectation line; returns 0, or after reporting the exit status of a run
// that a line ended: 2 for a line that cannot be taken, 1 for an error of the settings store.
int RunSteps(const std::string& path, const std::vector<std::string>& lines,
             std::vector<TStep>& steps, std::ostream& err) {
    std::ostringstream sink;
    // One simulation serves the whole file, so each line acts on the game that the lines above it
    // left.
    TSimulation simulation(sink);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (IsExpectation(lines[i])) {
            // An expectation above the first command has no step to belong to and is ignored.
            if (!steps.empty()) steps.back().Expected.emplace_back(ExpectedText(lines[i]));
            continue;
        }
        std::ostringstream out;
        // Each line gets a stream of its own, which ends with this round. The simulation has to be
        // pointed at the new one before it runs anything.
        simulation.SetOutput(out);
        try {
            simulation.Execute(lines[i]);
        } catch (const TScenarioError& error) {
            err << path << ':' << i + 1 << ": " << error.what() << '\n';
            return 2;
        } catch (const ERegistryException& error) {
            err << path << ':' << i + 1 << ": error: " << error.what() << '\n';
            return 1;
        }
        TStep step{i + 1, lines[i], {}, SplitLines(out.str())};
        // Comments and blank lines print nothing and own no expectations; an expectation
        // after one still belongs to the command above it.
        const std::string_view trimmed = std::string_view(lines[i]).substr(
            std::min(lines[i].size(), lines[i].find_first_not_of(" \t\r")));
        if (trimmed.empty() || trimmed.front() == '#') continue;
        steps.push_back(std::move(step));
    }
    return 0;
}

void WriteBlock(std::ostream& out, const std::vector<std::string>& lines) {
    if (lines.empty()) out << "  (nothing)\n";
    for (const auto& line : lines)
        out << "  " << line << '\n';
}

} // namespace

int CheckScript(const std::string& path, std::ostream& err) {
    std::vector<std::string> lines;
    if (!ReadLines(path, lines, err)) return 2;
    std::vector<TStep> steps;
    if (const int status = RunSteps(path, lines, steps, err)) return status;
    for (const TStep& step : steps) {
        // Compares count, order and text of the lines. A step without expectations must therefore
        // print nothing.
        if (step.Expected == step.Actual) continue;
        err << path << ':' << step.LineNumber << ": `" << step.Command
            << "` printed other lines than expected\nexpected:\n";
        WriteBlock(err, step.Expected);
        err << "printed:\n";
        WriteBlock(err, step.Actual);
        return 1;
    }
    return 0;
}

int BlessScript(const std::string& path, std::ostream& err) {
    std::vector<std::string> lines;
    if (!ReadLines(path, lines, err)) return 2;
    std::vector<TStep> steps;
    if (const int status = RunSteps(path, lines, steps, err)) return status;

    std::ostringstream out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The old expectations are dropped; the actual output takes their place.
        if (IsExpectation(lines[i])) continue;
        out << lines[i] << '\n';
        // Steps are in file order, so one index moving forward finds the step of each line.
        if (next < steps.size() && steps[next].LineNumber == i + 1) {
            // An empty printed line becomes a bare "#>", which ExpectedText reads back as empty.
            for (const auto& printed : steps[next].Actual)
                out << ExpectPrefix << (printed.empty() ? "" : " ") << printed << '\n';
            ++next;
        }
    }
    // Opening empties the file, so this waits until the run has succeeded and the new text is
    // complete.
    std::ofstream file(path, std::ios::trunc);
    file << out.str();
    if (!file) {
        err << "vostral-sim: cannot write " << path << '\n';
        return 2;
    }
    return 0;
}

} // namespace vostral::sim
