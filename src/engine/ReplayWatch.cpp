#include "ReplayWatch.h"

#include "GameView.h"

#include <algorithm>

namespace vostral {

TReplayProblem TReplayWatch::OpenMatchRecord(std::span<const std::uint8_t> record) {
    MatchRecord = true;
    const TReplayProblem problem = Open(record);
    MatchRecord = false;
    return problem;
}

TReplayProblem TReplayWatch::Open(std::span<const std::uint8_t> file) {
    Opened = false;
    Through = {};
    Marks.clear();
    // Checked where it lies before it is kept: a huge file is refused without a copy.
    if (const TReplayProblem problem = OpenReader(file)) {
        Through.Problem = problem;
        return problem;
    }
    File.assign(file.begin(), file.end());
    OpenReader(File);
    ReadHeadlines();
    // Played through once: the replay must come to its recorded end, and every pair's entry
    // is marked for the steps and jumps.
    Restart();
    while (ApplyNext())
        if (Entered > Pairs()) Marks.push_back({Applied, ClockNow()});
    Through.Commands = Applied;
    EndOfMatch = {Host.Topped,
                  Host.Chains,
                  Host.LongestChain,
                  Host.Received,
                  Played->RunSoFar().PiecesPlaced,
                  Played->RunSoFar().PlayTimeMs};
    Through.Reached = SummaryOf(*Played, Reader.Version());
    Through.Hash = ViewHash(Played->View());
    Through.GameOverShown = Host.GameOverShown;
    Through.GameOver = Host.GameOver;
    Through.Assisted = Played->View().RunAssisted();
    Through.Problem = Host.OutOfStep
                          ? TReplayProblem{.Id = TReplayProblemId::OutOfStep, .First = Applied}
                          : FigureNotReproduced(Reader.Summary(), Through.Reached);
    // An older version's replay that the game now plays otherwise is not damaged: the game
    // changed since it was recorded.
    if (Through.Problem && Reader.Version() < TReplayFormat::Version)
        Through.Problem = {.Id = TReplayProblemId::OlderVersion, .First = Reader.Version()};
    if (Through.Problem) return Through.Problem;
    Opened = true;
    Halted = false;
    SpeedIndex = NormalSpeed;
    SeekStart();
    return {};
}

// The first figure of the summary that the replay did not come to, with both values: the one
// compared is the one named.
TReplayProblem FigureNotReproduced(const TReplaySummary& recorded, const TReplaySummary& reached) {
    const struct {
        TReplayProblemId Id;
        std::int32_t TReplaySummary::*Figure;
    } figures[] = {
        {TReplayProblemId::ScoreNotReproduced, &TReplaySummary::Score},
        {TReplayProblemId::TotalNotReproduced, &TReplaySummary::TotalPoint},
        {TReplayProblemId::TimeNotReproduced, &TReplaySummary::PlayTimeMs},
        {TReplayProblemId::StageNotReproduced, &TReplaySummary::Stage},
    };
    for (const auto& figure : figures)
        if (recorded.*figure.Figure != reached.*figure.Figure)
            return {.Id = figure.Id,
                    .First = recorded.*figure.Figure,
                    .Second = reached.*figure.Figure};
    return {};
}

// The first wall reading counts as the start, but the last name wins. The length is the largest
// distance from the first clock reading, not the last one, since a recorded delta may be negative.
// The reader is left at its end, so Restart must follow.
void TReplayWatch::ReadHeadlines() {
    Name.clear();
    StartWall = {};
    OriginMs = LengthMs = 0;
    bool clockSeen = false;
    bool wallSeen = false;
    Reader.Rewind();
    for (TReplayEvent event = Reader.Next(); event.Kind != TReplayEvent::End;
         event = Reader.Next()) {
        if (event.Kind == TReplayEvent::Clock) {
            if (!clockSeen) OriginMs = event.Ms;
            clockSeen = true;
            LengthMs = std::max(LengthMs, event.Ms - OriginMs);
        } else if (event.Kind == TReplayEvent::Wall && !wallSeen) {
            wallSeen = true;
            StartWall = {event.Ms, event.Milliseconds};
        } else if (event.Kind == TReplayEvent::Name) {
            Name.assign(event.Text);
        }
    }
}

void TReplayWatch::Restart() {
    Host.Restart();
    Played.emplace(Host);
    if (Reader.Version() >= TReplayFormat::MatchVersion) Played->JoinMatch(&Host);
    Applied = 0;
    Entered = 0;
    Finished = false;
    HalfMs = 0;
    StillMs = 0;
}

bool TReplayWatch::ApplyNext() {
    if (Finished || Host.OutOfStep) return false;
    const TReplayEvent event = Reader.Next();
    if (event.Kind == TReplayEvent::End) {
        Finished = true;
        return false;
    }
    if (event.Kind != TReplayEvent::Command) {
        // The name given at the table after the game, kept last: nothing to play.
        if (event.Kind == TReplayEvent::Name &&
            TReplayReader(Reader).Next().Kind == TReplayEvent::End) {
            Reader.Next();
            Finished = true;
            return false;
        }
        // Any other reading that no command asked for: the game has left the replay.
        Host.OutOfStep = true;
        return false;
    }
    const TGameState before = Played->View().State();
    Played->Command(event.Command_, event.Argument);
    ++Applied;
    if (before != gsNextTurn && Played->View().State() == gsNextTurn) ++Entered;
    return !Host.OutOfStep;
}

std::optional<std::int64_t> TReplayWatch::NextClock() const {
    // Looks ahead on a copy, so the reader the host draws from does not move.
    TReplayReader ahead = Reader;
    if (ahead.Next().Kind != TReplayEvent::Command) return std::nullopt;
    for (TReplayEvent event = ahead.Next();
         event.Kind != TReplayEvent::Command && event.Kind != TReplayEvent::End;
         event = ahead.Next())
        if (event.Kind == TReplayEvent::Clock) return event.Ms - OriginMs;
    return std::nullopt;
}

std::int64_t TReplayWatch::ClockNow() const {
    return std::max<std::int64_t>(0, Host.LastClock() - OriginMs);
}

void TReplayWatch::RunUntil(std::int64_t ms) {
    for (;;) {
        const std::optional<std::int64_t> due = NextClock();
        // A command without a clock reading has no due time and runs straight after the one
        // before. With ms at 100 and commands at 90, none and 130, the first two run.
        if (due && *due > ms) return;
        if (!ApplyNext()) return;
    }
}

void TReplayWatch::Advance(std::int64_t elapsedMs) {
    if (!Opened || Halted || Finished || elapsedMs <= 0) return;
    HalfMs += elapsedMs * SpeedHalves[static_cast<std::size_t>(SpeedIndex)];
    WatchMs = std::min(LengthMs, WatchMs + HalfMs / 2);
    HalfMs %= 2;
    // The game's timer is off while it is paused, and while a box waits for the player; a
    // watcher need not wait out a player's coffee break.
    if (Played->View().Timer().Enabled) {
        StillMs = 0;
    } else if ((StillMs += elapsedMs) >= StillShownMs) {
        if (const std::optional<std::int64_t> due = NextClock(); due && *due > WatchMs)
            WatchMs = std::min(LengthMs, *due);
        StillMs = 0;
    }
    Host.Audience = Audience;
    RunUntil(WatchMs);
    Host.Audience = nullptr;
}

void TReplayWatch::Faster() {
    SpeedIndex = std::min(SpeedIndex + 1, static_cast<int>(SpeedHalves.size()) - 1);
}

void TReplayWatch::Slower() {
    SpeedIndex = std::max(SpeedIndex - 1, 0);
}

void TReplayWatch::StepForward() {
    if (!Opened) return;
    Halted = true;
    const int from = Entered;
    while (Entered == from && ApplyNext()) {}
    WatchMs = ClockNow();
}

void TReplayWatch::StepBack() {
    if (!Opened) return;
    Halted = true;
    // The command count tells whether anything has run since the entry. Right at pair 5's entry
    // the step goes to pair 4; one command later it goes back to pair 5.
    const bool atEntry =
        Entered > 0 && Applied == Marks[static_cast<std::size_t>(Entered - 1)].Commands;
    SeekPair(atEntry ? Entered - 1 : Entered);
}

void TReplayWatch::SeekPair(int pair) {
    if (!Opened) return;
    pair = std::clamp(pair, 0, Pairs());
    if (pair == 0) {
        SeekStart();
        return;
    }
    const TPairMark& mark = Marks[static_cast<std::size_t>(pair - 1)];
    Restart();
    // Stops by command count, not by time, because later commands may share the entry's clock
    // reading or have none, and RunUntil would run them too.
    while (Applied < mark.Commands && ApplyNext()) {}
    WatchMs = mark.Ms;
}

void TReplayWatch::SeekTime(std::int64_t ms) {
    if (!Opened) return;
    WatchMs = std::clamp<std::int64_t>(ms, 0, LengthMs);
    // Even a seek to 0 applies the commands that come before the first clock reading or share it.
    Restart();
    RunUntil(WatchMs);
}

} // namespace vostral
