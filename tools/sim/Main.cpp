// vostral-sim [FILE]            run a scenario from FILE or standard input
// vostral-sim --language en [FILE]  the same, with the boxes printed in English
// vostral-sim --check FILE...   run scenarios and compare with their "#>" lines
// vostral-sim --bless FILE...   write each command's actual output into its "#>" lines
// vostral-sim --record OUT FILE run a scenario and write the replay of its game to OUT
// vostral-sim --record-games OUT FILE  run a scenario, recording each game from its start to its
//                               end as the front ends do, and write the last one's replay
// vostral-sim --replay FILE     play a replay again and print where it ended
// vostral-sim --replay-box FILE  the same, then the game-over box it showed last, whole, as a
//                               scenario prints it after its figures command
// vostral-sim --match A B [--count N] [--seed S] [--threads T]
//                               N computer matches (level A against level B), their table
// vostral-sim --match A B --seed S --record OUT  the match of seed S recorded into OUT
#include "Catalogues.h"
#include "ComputerMatch.h"
#include "MatchReplay.h"
#include "MatchScenario.h"
#include "Registry.h"
#include "Render.h"
#include "ReplayEnd.h"
#include "ReplayPlayer.h"
#include "Scenario.h"
#include "ScriptCheck.h"

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

vostral::TReplaySummary RecordedSummary;
std::uint64_t RecordedHash = 0;
bool RecordedAssisted = false;

// Where a game ended, as --record and --replay both print it: equal lines, equal games.
void PrintEnd(const vostral::TReplaySummary& end, std::uint64_t hash, bool assisted) {
    std::cout << vostral::sim::ReplayEndLine(end, hash, assisted) << '\n';
}

// The language a plain run prints its boxes in: --language CODE.
vostral::TLanguage PrintedLanguage = vostral::TLanguage::Japanese;

// The last game the script played, as the front ends keep it (--record-games).
vostral::sim::TSimulation::TEndedGame LastGame;

int RunScenario(std::istream& in, vostral::TReplayRecorder* recorder = nullptr,
                bool games = false) {
    vostral::sim::TSimulation simulation(std::cout);
    simulation.SetLanguage(PrintedLanguage);
    simulation.Game().SetRecorder(recorder);
    if (games) simulation.RecordGames();
    std::size_t lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        try {
            simulation.Execute(line);
        } catch (const vostral::sim::TScenarioError& error) {
            std::cout.flush();
            std::cerr << "vostral-sim: line " << lineNumber << ": " << error.what() << '\n';
            return 2;
        } catch (const vostral::ERegistryException& error) {
            // As in the game, a store that cannot be read or written ends the program.
            std::cout.flush();
            std::cerr << "vostral-sim: error: " << error.what() << '\n';
            return 1;
        }
    }
    LastGame = simulation.LastEndedGame();
    if (recorder != nullptr) {
        RecordedSummary = vostral::SummaryOf(simulation.Game());
        RecordedHash = vostral::ViewHash(simulation.Game().View());
        RecordedAssisted = simulation.Game().View().RunAssisted();
        simulation.Game().SetRecorder(nullptr);
    }
    return 0;
}

bool WriteReplay(const char* outPath, std::span<const std::uint8_t> bytes) {
    std::ofstream out(outPath, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (out.flush()) return true;
    std::cerr << "vostral-sim: cannot write " << outPath << '\n';
    return false;
}

int Record(const char* outPath, const char* scriptPath) {
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "vostral-sim: cannot read " << scriptPath << '\n';
        return 2;
    }
    const auto recorder = std::make_unique<vostral::TReplayRecorder>();
    const int status = RunScenario(script, recorder.get());
    if (status != 0) return status;
    std::vector<std::uint8_t> bytes(vostral::TReplayFormat::MaxFileBytes);
    const std::size_t size = recorder->WriteFile(RecordedSummary, bytes);
    if (size == 0) {
        std::cerr << "vostral-sim: the game is too long for a replay\n";
        return 1;
    }
    if (!WriteReplay(outPath, {bytes.data(), size})) return 1;
    PrintEnd(RecordedSummary, RecordedHash, RecordedAssisted);
    return 0;
}

// The replay of the script's last ended game, recorded from its start as the window and the
// page record their games.
int RecordGames(const char* outPath, const char* scriptPath) {
    std::ifstream script(scriptPath);
    if (!script) {
        std::cerr << "vostral-sim: cannot read " << scriptPath << '\n';
        return 2;
    }
    const int status = RunScenario(script, nullptr, true);
    if (status != 0) return status;
    if (LastGame.File.empty()) {
        std::cerr << "vostral-sim: no game was recorded to its end\n";
        return 1;
    }
    if (!WriteReplay(outPath, LastGame.File)) return 1;
    PrintEnd(LastGame.Reached, LastGame.Hash, LastGame.Assisted);
    return 0;
}

// A match's replay: both records played back, and the lines --match --record printed.
int ReplayMatch(const char* path, std::span<const std::uint8_t> file) {
    const vostral::TMatchReplayOutcome outcome = vostral::PlayMatchReplay(file);
    if (outcome.Problem) {
        std::cerr << "vostral-sim: " << path << ": "
                  << (outcome.Player < 0
                          ? std::string()
                          : "player " + std::to_string(outcome.Player + 1) + "'s record: ")
                  << vostral::RenderReplayProblem(
                         outcome.Problem, vostral::TranslatorFor(vostral::TLanguage::English))
                  << '\n';
        return 1;
    }
    std::cout << vostral::sim::MatchEndLines(outcome);
    return 0;
}

int Replay(const char* path, bool box = false) {
    // A folder, a device or a pipe is no replay, and a pipe could keep the read waiting.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        std::cerr << "vostral-sim: " << path
                  << ": not a replay file (a folder, a device, or missing)\n";
        return 2;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "vostral-sim: cannot read " << path << '\n';
        return 2;
    }
    // One byte more than a replay may have (a match's, the largest) tells a huge file without
    // reading all of it.
    std::vector<char> bytes(vostral::TMatchRecording::MaxFileBytes + 1);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    const std::span<const std::uint8_t> file{reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             bytes.size()};
    if (vostral::IsMatchReplay(file)) return ReplayMatch(path, file);
    const vostral::TReplayOutcome outcome = vostral::PlayReplay(file);
    if (outcome.Problem) {
        // In English whatever the language of the messages, as a tool's diagnostics are.
        std::cerr << "vostral-sim: " << path << ": "
                  << vostral::RenderReplayProblem(
                         outcome.Problem, vostral::TranslatorFor(vostral::TLanguage::English))
                  << '\n';
        return 1;
    }
    PrintEnd(outcome.Reached, outcome.Hash, outcome.Assisted);
    if (box && outcome.GameOverShown)
        std::cout << vostral::sim::GameOverBoxLine(outcome.GameOver,
                                                   vostral::TranslatorFor(PrintedLanguage))
                  << '\n';
    return 0;
}

// --match A B [--count N] [--seed S] [--threads T] [--rules TARGET MARGIN STEP ROWS DELAY]
int ComputerMatches(int argc, char** argv) {
    try {
        const auto level = [](const char* text) {
            return static_cast<int>(vostral::sim::ParseNumber(text, "level", 1, 5));
        };
        const int first = level(argv[2]);
        const int second = level(argv[3]);
        int count = 1;
        std::int64_t seed = 1;
        int threads = 1;
        vostral::TMatchRules rules;
        const char* record = nullptr;
        for (int i = 4; i < argc; ++i) {
            const std::string_view option = argv[i];
            const auto value = [&](std::string_view what, std::int64_t min, std::int64_t max) {
                if (i + 1 >= argc)
                    throw vostral::sim::TScenarioError(std::string(option) + ": no value");
                return vostral::sim::ParseNumber(argv[++i], what, min, max);
            };
            if (option == "--count") {
                count = static_cast<int>(value("count", 1, 1'000'000));
            } else if (option == "--seed") {
                seed = value("seed", 0, 1LL << 40);
            } else if (option == "--threads") {
                threads = static_cast<int>(value("threads", 1, 4));
            } else if (option == "--record" && i + 1 < argc) {
                record = argv[++i];
            } else if (option == "--rules") {
                rules.TargetPoints = static_cast<std::int32_t>(value("target points", 1, 1 << 30));
                rules.MarginMs = static_cast<std::int32_t>(value("margin", 0, 1 << 30));
                rules.MarginStepMs = static_cast<std::int32_t>(value("margin step", 0, 1 << 30));
                rules.RowsPerTurn = static_cast<std::int32_t>(value("rows a turn", 1, 100));
                rules.DelayMs = static_cast<std::int32_t>(value("delay", 0, 1 << 30));
            } else {
                throw vostral::sim::TScenarioError("unknown option " + std::string(option));
            }
        }
        if (record != nullptr)
            return vostral::sim::RecordComputerMatch(std::cout, first, second, seed, rules, record);
        return vostral::sim::RunComputerMatches(std::cout, first, second, count, seed, threads,
                                                rules);
    } catch (const vostral::sim::TScenarioError& error) {
        std::cerr << "vostral-sim: --match: " << error.what() << '\n';
        return 2;
    }
}

int Usage() {
    std::cerr << "usage: vostral-sim [--language ja|en] [FILE]\n"
                 "       vostral-sim --check FILE...\n"
                 "       vostral-sim --bless FILE...\n"
                 "       vostral-sim --record OUT FILE\n"
                 "       vostral-sim --record-games OUT FILE\n"
                 "       vostral-sim --replay FILE\n"
                 "       vostral-sim --replay-box FILE\n"
                 "       vostral-sim --match A B [--count N] [--seed S] [--threads T]\n"
                 "       vostral-sim --match A B [--seed S] --record OUT\n"
                 "                   [--rules TARGET MARGIN STEP ROWS DELAY]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    // The virtual clock is Unix time; its local time is UTC on every machine, so the dates in
    // the high-score tables come out the same everywhere.
    setenv("TZ", "UTC0", 1);
    tzset();
    if (argc >= 3 && std::string_view(argv[1]) == "--language") {
        const auto language = vostral::LanguageFromCode(argv[2]);
        if (!language) {
            std::cerr << "vostral-sim: --language " << argv[2] << ": not ja or en\n";
            return 2;
        }
        PrintedLanguage = *language;
        argv[2] = argv[0];
        argc -= 2;
        argv += 2;
        if (argc >= 2 && std::string_view(argv[1]).starts_with("--")) return Usage();
    }
    if (argc >= 2 &&
        (std::string_view(argv[1]) == "--check" || std::string_view(argv[1]) == "--bless")) {
        if (argc < 3) return Usage();
        const bool bless = std::string_view(argv[1]) == "--bless";
        int status = 0;
        for (int i = 2; i < argc; ++i) {
            const int result = bless ? vostral::sim::BlessScript(argv[i], std::cerr)
                                     : vostral::sim::CheckScript(argv[i], std::cerr);
            if (result > status) status = result;
        }
        return status;
    }
    if (argc >= 2 && std::string_view(argv[1]) == "--record")
        return argc == 4 ? Record(argv[2], argv[3]) : Usage();
    if (argc >= 2 && std::string_view(argv[1]) == "--record-games")
        return argc == 4 ? RecordGames(argv[2], argv[3]) : Usage();
    if (argc >= 2 && std::string_view(argv[1]) == "--replay")
        return argc == 3 ? Replay(argv[2]) : Usage();
    if (argc >= 2 && std::string_view(argv[1]) == "--replay-box")
        return argc == 3 ? Replay(argv[2], true) : Usage();
    if (argc >= 2 && std::string_view(argv[1]) == "--match")
        return argc >= 4 ? ComputerMatches(argc, argv) : Usage();
    if (argc > 2) return Usage();
    if (argc == 2) {
        std::ifstream file(argv[1]);
        if (!file) {
            std::cerr << "vostral-sim: cannot read " << argv[1] << '\n';
            return 2;
        }
        return RunScenario(file);
    }
    return RunScenario(std::cin);
}
