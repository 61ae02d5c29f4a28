// The test build's extra entry: vostral-sim's command reader, so that the page's tests set up
// boards with the simulator's commands, and the page shows the game they set up with its own
// renderer. Not part of the site that players get.
#include "Page.h"

#include "Catalogues.h"
#include "GameView.h"
#include "MatchReplay.h"
#include "MatchScenario.h"
#include "Registry.h"
#include "Render.h"
#include "ReplayEnd.h"
#include "ReplayPlayer.h"
#include "Scenario.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

using namespace vostral;
using namespace vostral::web;

namespace {

std::unique_ptr<sim::TSimulation> Simulation;
std::ostringstream Printed;
std::string Output;
// The replay of the page's last game, as a test last asked for it.
std::vector<std::uint8_t> PageReplay;

// Where a replay played back ended, as vostral-sim prints it, or "error: " and why the replay
// was refused.
std::string EndOf(const TReplayOutcome& outcome) {
    return outcome.Problem
               ? "error: " + RenderReplayProblem(outcome.Problem, TranslatorFor(TLanguage::English))
               : sim::ReplayEndLine(outcome.Reached, outcome.Hash, outcome.Assisted);
}

} // namespace

extern "C" {

// Runs one scenario line and returns what it printed, or "error: " and the reason.
EMSCRIPTEN_KEEPALIVE const char* vostral_sim(const char* line) {
    if (!Simulation) Simulation = std::make_unique<sim::TSimulation>(Printed);
    Printed.str("");
    try {
        Simulation->Execute(line);
        Output = Printed.str();
    } catch (const sim::TScenarioError& error) {
        Output = std::string("error: ") + error.what();
    } catch (const ERegistryException& error) {
        Output = std::string("error: ") + error.what();
    }
    return Output.c_str();
}

// Shows the simulated game (1) or the page's own (0) in the page's board and panel.
EMSCRIPTEN_KEEPALIVE void vostral_sim_show(int simulated) {
    TPage& page = ThePage();
    page.Host.Show(simulated && Simulation ? Simulation->Game() : page.Game);
}

// Puts the simulated game's pieces on the page's own board, cell for cell (the walls stay),
// so that a test can bring the page's game to a position quickly and play on from there.
EMSCRIPTEN_KEEPALIVE void vostral_sim_board_to_page() {
    if (!Simulation) return;
    TPage& page = ThePage();
    const TGameView from = Simulation->Game().View();
    for (int x = 0; x < TGame::GridSize; ++x) {
        for (int y = 0; y < TGame::GridSize; ++y) {
            const TGame::TChara& source = from.Cell(x, y);
            if (source.Kind == TGame::Wall || page.Game.View().Cell(x, y).Kind == TGame::Wall)
                continue;
            if (source.Kind == TGame::Empty)
                page.Game.ClearCell(x, y);
            else
                page.Game.PutPiece(x, y, source.Type, source.Dir, source.Target);
        }
    }
    page.Host.DrawBoard();
}

// Plays replay bytes again in this engine, as vostral-sim --replay does on the desktop, and
// returns the line it prints (for a match's replay, its lines), or "error: " and why the
// replay was refused.
EMSCRIPTEN_KEEPALIVE const char* vostral_test_replay(const std::uint8_t* bytes, int size) {
    const std::span<const std::uint8_t> file{bytes, static_cast<std::size_t>(std::max(size, 0))};
    if (IsMatchReplay(file)) {
        const TMatchReplayOutcome match = PlayMatchReplay(file);
        const std::string whose =
            match.Player < 0 ? std::string()
                             : "player " + std::to_string(match.Player + 1) + "'s record: ";
        Output = match.Problem ? "error: " + whose +
                                     RenderReplayProblem(match.Problem,
                                                         TranslatorFor(TLanguage::English))
                               : sim::MatchEndLines(match);
        return Output.c_str();
    }
    Output = EndOf(PlayReplay(file));
    return Output.c_str();
}

// The same, then on a line of its own the game-over box the replay's game showed last, whole
// and in Japanese, as vostral-sim --replay-box prints them.
EMSCRIPTEN_KEEPALIVE const char* vostral_test_replay_box(const std::uint8_t* bytes, int size) {
    const TReplayOutcome outcome = PlayReplay({bytes, static_cast<std::size_t>(std::max(size, 0))});
    Output = EndOf(outcome);
    if (!outcome.Problem && outcome.GameOverShown)
        Output += '\n' + sim::GameOverBoxLine(outcome.GameOver, TranslatorFor(TLanguage::Japanese));
    return Output.c_str();
}

// Copies the replay of the page's last ended game, as the page recorded it, and returns its size
// (0 when no game has ended or it outgrew a replay); vostral_test_replay_file gives where its
// bytes are.
EMSCRIPTEN_KEEPALIVE int vostral_test_write_replay() {
    const std::span<const std::uint8_t> file = ThePage().Recording.File();
    PageReplay.assign(file.begin(), file.end());
    return static_cast<int>(PageReplay.size());
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* vostral_test_replay_file() {
    return PageReplay.data();
}

// Ends the module as a fault in it would, so that a test sees what the page does then.
EMSCRIPTEN_KEEPALIVE void vostral_test_abort() {
    std::abort();
}

} // extern "C"
