/*
 * Puts a replay on show in place of the player's own game and turns menu actions, commands and
 * elapsed time into calls on it. Open builds the watch, Act, TakesCommand, Advance and SeekTime
 * steer it, and Stop drops it with its bytes and row name. Whether Watch is null decides nearly
 * every answer here. OwnGameWaits outlives the watch: Open sets it when it pauses the own game,
 * and Line clears it once that game runs again or is left.
 */
#include "WatchController.h"

#include "GameState.h"
#include "GameView.h"
#include "Messages.h"
#include "OneLine.h"

#include <algorithm>
#include <ctime>

namespace vostral {

TReplayProblem TWatchController::Open(std::span<const std::uint8_t> bytes, std::string rowName,
                                      TGameHost* audience) {
    // A replay already on show is left for the new one only once the new one is good.
    auto opened = std::make_unique<TReplayWatch>();
    // The new watch is still a local here, so a failed open returns before Watch, Bytes, RowName
    // or the own game is touched.
    if (const TReplayProblem problem = opened->Open(bytes)) return problem;
    const TGameView own = Own.View();
    // Only the first of several replays opened in a row pauses the own game. With a replay already
    // on show, or the timer already off, no Pause is sent and OwnGameWaits keeps its value.
    if (!Watch && own.State() != gsWaiting && own.Timer().Enabled) {
        Own.Command(TCommand::Pause);
        OwnGameWaits = true;
    }
    Watch = std::move(opened);
    Watch->LetHear(audience);
    Bytes.assign(bytes.begin(), bytes.end());
    RowName = std::move(rowName);
    return {};
}

// The own game is not resumed here and OwnGameWaits stays set, so Line can still report the pause
// afterwards.
void TWatchController::Stop() {
    Watch.reset();
    Bytes.clear();
    RowName.clear();
}

TWatchOutcome TWatchController::Act(frame::TWatchAction action) {
    using A = frame::TWatchAction;
    // Both opening actions are answered before the null check, since they must work with no replay
    // on show.
    if (action == A::Open) return TWatchOutcome::AskFile;
    if (action == A::OpenKept) return TWatchOutcome::AskKept;
    if (!Watch) return TWatchOutcome::Nothing;
    switch (action) {
    case A::Open:
    case A::OpenKept:
        break;
    case A::PauseResume:
        Watch->SetPaused(!Watch->Paused());
        break;
    case A::Slower:
        Watch->Slower();
        break;
    case A::Faster:
        Watch->Faster();
        break;
    case A::StepBack:
        Watch->StepBack();
        break;
    case A::StepForward:
        Watch->StepForward();
        break;
    case A::ToStart:
        Watch->SeekStart();
        break;
    case A::ToEnd:
        Watch->SeekEnd();
        break;
    case A::JumpTo:
        return TWatchOutcome::AskMoment;
    case A::PlayFromHere: {
        // A game of the player's own that is under way is never thrown away for it.
        if (!Own.TakeOver(Watch->Game())) return TWatchOutcome::GameUnderWay;
        // Must follow TakeOver, which reads the game owned by the watch that this destroys. On a
        // refusal the replay stays on show.
        Stop();
        return TWatchOutcome::PlayingOn;
    }
    case A::Stop:
        Stop();
        return TWatchOutcome::Stopped;
    }
    return TWatchOutcome::Moved;
}

bool TWatchController::TakesCommand(TCommand command) {
    if (!Watch) return false;
    if (command == TCommand::Pause) Watch->SetPaused(!Watch->Paused());
    return command == TCommand::Pause || frame::WatchKeepsFromGame(command);
}

// A negative elapsed time, as from a clock set back, counts as 0 but still returns true.
bool TWatchController::Advance(std::int64_t elapsedMs) {
    if (!Watch || Watch->Paused() || Watch->AtEnd()) return false;
    Watch->Advance(std::max<std::int64_t>(elapsedMs, 0));
    return true;
}

void TWatchController::SeekTime(std::int64_t ms) {
    if (Watch) Watch->SeekTime(std::max<std::int64_t>(ms, 0));
}

std::string TWatchController::Whose(const TTranslator& translator) const {
    if (!Watch) return {};
    if (!Watch->PlayerName().empty()) return OneLine(Watch->PlayerName());
    if (!RowName.empty()) return OneLine(RowName);
    return translator.Translate(text::NoNameCaption);
}

std::string TWatchController::When() const {
    if (!Watch) return {};
    const auto started = static_cast<std::time_t>(Watch->Started().Seconds);
    std::tm local{};
    localtime_r(&started, &local);
    char when[32];
    std::strftime(when, sizeof when, "%Y/%m/%d %H:%M", &local);
    return when;
}

std::string TWatchController::Line(const TTranslator& translator) {
    // The own game, paused for a replay, waits until the player takes it up again (or leaves
    // it): the line says so, since a pause has no other sign.
    const TGameView own = Own.View();
    // Done before the replay branch, so the wait is forgotten even while a replay is on show.
    if (OwnGameWaits && (own.Timer().Enabled || own.State() == gsWaiting)) OwnGameWaits = false;
    if (Watch)
        return translator.Translate(text::ReplayCaption) + ' ' +
               (Watch->Paused() ? translator.Translate(text::PausedCaption)
                                : std::string(Watch->SpeedName())) +
               '\n' + Whose(translator) +
               (Watch->Assisted() ? translator.Translate(text::AssistedMark) : std::string()) +
               '\n' + When();
    if (own.Practice()) return translator.Translate(text::PracticeCaption);
    if (OwnGameWaits) return translator.Translate(text::PausedCaption);
    return {};
}

} // namespace vostral
