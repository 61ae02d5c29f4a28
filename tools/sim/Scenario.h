// A simulated game driven by scenario lines: the engine as the window would drive it, with a
// virtual clock. One instance runs one scenario.
#pragma once

#include "Catalogues.h"
#include "GameRecording.h"
#include "GameView.h"
#include "ReplayPlayer.h"
#include "Settings.h"
#include "SimHost.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vostral::sim {

// A line that the simulation cannot take: an unknown command, a wrong count of arguments or
// a number out of range.
class TScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TCommandLine {
    std::string_view Name;
    std::vector<std::string_view> Args;
    std::string_view Rest; // everything after the command name, leading blanks removed
};

class TMatchScenario;

class TSimulation {
public:
    explicit TSimulation(std::ostream& out);
    ~TSimulation();

    // Runs one line; blank lines and lines starting with '#' do nothing. Raises
    // TScenarioError for a line it cannot take, and lets ERegistryException from the settings
    // store through.
    void Execute(std::string_view line);

    // The language the boxes and dialogs are printed in from now on.
    void SetLanguage(TLanguage language) { Host.SetTranslator(TranslatorFor(language)); }

    // Where the printed lines go from now on.
    void SetOutput(std::ostream& out) { Host.SetOutput(out); }

    // From now on every game is recorded as both front ends record theirs: from its start to
    // its end, each kept in LastGame when it ends.
    void RecordGames() { Games = std::make_unique<TGameRecording>(); }
    struct TEndedGame {
        std::vector<std::uint8_t> File; // empty until a recorded game has ended
        TReplaySummary Reached;
        std::uint64_t Hash = 0;
        bool Assisted = false;
    };
    const TEndedGame& LastEndedGame() const { return LastGame; }

    // The game the script plays, for whatever draws it (the reference frames, the page).
    TGame& Game() { return Engine; }
    const TGame& Game() const { return Engine; }

private:
    void Advance(std::int64_t ms) { Host.ClockMs += ms; }
    // Every command of the script reaches the game here, as the window's Command hands it on.
    void Send(vostral::TCommand command, int argument = 0);
    // Lets ms pass as the window's timer would, delivering an event each interval while the
    // timer is on; with a target state, stops right after the event that reaches it.
    void Run(std::int64_t ms, std::optional<int> untilState);

    void Clock(const TCommandLine& line);
    void Wait(const TCommandLine& line);
    void Tick(const TCommandLine& line);
    void Ticks(const TCommandLine& line);
    void RunFor(const TCommandLine& line);
    void Until(const TCommandLine& line);
    void Next(const TCommandLine& line);
    void Put(const TCommandLine& line);
    void MakeEmpty(const TCommandLine& line);
    void Gauge(const TCommandLine& line);
    void SetPoint(const TCommandLine& line);
    void Answer(const TCommandLine& line);
    void ChooseLanguage(const TCommandLine& line);
    void ShowFigures(const TCommandLine& line);
    void ShowStatistics(const TCommandLine& line);
    void Print(const TCommandLine& line);
    void SetAssists(const TCommandLine& line);
    void Landing(const TCommandLine& line);
    void ChooseStage(const TCommandLine& line);
    void MaxStage(const TCommandLine& line);
    void Credits(const TCommandLine& line);
    void Notes(const TCommandLine& line);
    void Load(const TCommandLine& line);
    void Save(const TCommandLine& line);
    void HiScoreTable(const TCommandLine& line);
    void Autoplay(const TCommandLine& line);
    void RunWatched(const TCommandLine& line);
    void TakeOver(const TCommandLine& line);

    TSimHost Host;
    TGame Engine;
    std::unique_ptr<TGameRecording> Games; // large: made only when games are recorded
    TEndedGame LastGame;
    // The picture paths and the window's bounds: the design ones until a load sets them.
    TSettings Settings;
    // The other game that "watched" lines play, as a replay watched beside the script's own
    // game plays; "takeover" plays on from it. Made with the first such line.
    std::unique_ptr<TSimulation> Watched;
    // The match that a "versus" line began: every line after it goes there.
    std::unique_ptr<TMatchScenario> Versus;
};

// A whole number from text, within [min, max]; names the argument in its error.
std::int64_t ParseNumber(std::string_view text, std::string_view what, std::int64_t min,
                         std::int64_t max);
// The count of a line's arguments, within [min, max].
void ExpectArgs(const TCommandLine& line, std::size_t min, std::size_t max);
TFacing ParseFacing(std::string_view text);
// A cell where a piece can be: a column of the board, a row of the board or the hidden row.
int ParseColumn(std::string_view text);
int ParseRow(std::string_view text);
TPieceType ParseType(std::string_view text);

} // namespace vostral::sim
