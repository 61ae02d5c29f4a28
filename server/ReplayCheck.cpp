#include "ReplayCheck.h"

#include "Catalogues.h"
#include "DailyTable.h"
#include "GameState.h"
#include "GameView.h"
#include "Render.h"
#include "ReplayWatch.h"

#include <memory>
#include <optional>

namespace vostral::server {

namespace {

TRefusal Refused(std::string code, std::string message, unsigned status = 422) {
    return {status, std::move(code), std::move(message)};
}

std::string English(const TReplayProblem& problem) {
    return RenderReplayProblem(problem, TranslatorFor(TLanguage::English));
}

// How many games the replay starts, and whether the first is the day's game.
struct TOpening {
    int Games = 0;
    bool Daily = false;
};

TOpening ReadOpening(std::span<const std::uint8_t> file) {
    TReplayReader reader;
    reader.Open(file);
    TOpening opening;
    for (TReplayEvent event = reader.Next(); event.Kind != TReplayEvent::End;
         event = reader.Next()) {
        if (event.Kind != TReplayEvent::Command) continue;
        if (event.Command_ != TCommand::Start && event.Command_ != TCommand::Daily) continue;
        if (opening.Games++ == 0) opening.Daily = event.Command_ == TCommand::Daily;
    }
    return opening;
}

// The game's figures at the moment it ended (over, or its credits rolling), before a ranking
// or a later command changed them; none if it never ended. The replay plays through again on
// the engine's own replay host, which answers it as the watch did.
std::optional<TGameFigures> FiguresAtEnd(std::span<const std::uint8_t> file) {
    TReplayReader reader;
    reader.Open(file);
    TReplayHost host(reader);
    const auto game = std::make_unique<TGame>(host);
    for (TReplayEvent event = reader.Next(); event.Kind != TReplayEvent::End && !host.OutOfStep;
         event = reader.Next()) {
        if (event.Kind != TReplayEvent::Command) continue;
        game->Command(event.Command_, event.Argument);
        const int state = game->View().State();
        if (state == gsRankingDue || state == gsCredits) return game->Figures();
    }
    return std::nullopt;
}

} // namespace

std::variant<TCheckedRun, TRefusal> CheckReplay(std::span<const std::uint8_t> file) {
    TReplayReader reader;
    if (const TReplayProblem problem = reader.Open(file)) {
        if (problem.Id == TReplayProblemId::TooLarge)
            return Refused("too_large", English(problem), 413);
        if (problem.Id == TReplayProblemId::OtherVersion)
            return Refused("other_version", English(problem));
        if (problem.Id == TReplayProblemId::MatchReplay)
            return Refused("versus_match", English(problem));
        return Refused("damaged", English(problem));
    }
    const TOpening opening = ReadOpening(file);
    if (opening.Games == 0) return Refused("no_game", "the replay starts no game");
    if (opening.Games > 1)
        return Refused("several_games", "the replay holds more than one game; send each alone");

    // The watch is large (its game's pieces and the file): on the heap, made once per check.
    const auto watch = std::make_unique<TReplayWatch>();
    if (const TReplayProblem problem = watch->Open(file))
        return Refused("not_reproduced",
                       "played again, the replay does not come to its recorded end: " +
                           English(problem));
    const std::optional<TGameFigures> end = FiguresAtEnd(file);
    if (!end)
        return Refused("not_finished", "the game never came to a result a table ranks (a stage run "
                                       "ranks once its last stage is cleared)");
    const TGameFigures& figures = *end;
    TCheckedRun run;
    if (opening.Daily) {
        run.Kind = TRunKind::Daily;
    } else if (figures.StartStage == 0 || figures.StartStage == 1) {
        run.Kind = figures.StartStage == 0 ? TRunKind::Normal : TRunKind::Stage;
    } else {
        return Refused("not_ranked", "a stage run that starts after the first stage is not ranked");
    }
    run.Score = figures.TotalPoint;
    run.TotalTimeMs = figures.TotalTime;
    run.LengthMs = watch->Length();
    run.Stage = figures.Stage;
    run.StartSeconds = watch->Started().Seconds;
    run.Day = UtcDay(run.StartSeconds);
    run.Name = std::string(watch->PlayerName());
    return run;
}

} // namespace vostral::server
