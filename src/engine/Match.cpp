// The rules of a match between two games: the conversion of points, cancelling, the flight of
// attacks, the drops at each turn, the margin and the result.
#include "Match.h"

#include "Saturating.h"

#include <algorithm>

namespace vostral {

std::int32_t TMatchRules::TargetAt(std::int32_t playMs) const {
    std::int32_t target = std::max<std::int32_t>(1, TargetPoints);
    if (playMs < MarginMs || MarginStepMs <= 0) return target;
    // The first step comes at the margin itself; past the point where it stays at 1, stop.
    for (std::int64_t at = MarginMs; at <= playMs && target > 1; at += MarginStepMs)
        target = std::max<std::int32_t>(1, target * 3 / 4);
    return target;
}

TTray TrayOf(std::int32_t pieces) {
    TTray tray;
    if (pieces <= 0) return tray;
    tray.Large = pieces / TTray::LargeWorth;
    tray.Rows = pieces % TTray::LargeWorth / TTray::RowWorth;
    tray.Singles = pieces % TTray::RowWorth;
    return tray;
}

TMatch::TSide::TSide(TMatch& match, int player) : Match(match), Player(player), Game(*this) {
    Game.JoinMatch(this);
}

void TMatch::TSide::Reset() {
    FlightCount = 0;
    Waiting = 0;
    Carry = 0;
    RowsThisTurn = 0;
    Topped = false;
    Figures = {};
}

std::int32_t TMatch::TSide::InFlight() const {
    std::int32_t pieces = 0;
    for (int i = Arrived(Now()); i < FlightCount; ++i)
        pieces = SaturatingAdd(pieces, Flights[static_cast<std::size_t>(i)].Pieces);
    return pieces;
}

void TMatch::TSide::Scored(std::int32_t points, std::int32_t chainStep) {
    if (chainStep == 1) Figures.Chains = SaturatingAdd(Figures.Chains, 1);
    Figures.LongestChain = std::max(Figures.LongestChain, chainStep);
    if (Match.Result != TMatchResult::Playing) return;
    // The rate of the sender's moment; what does not make a whole piece waits for the next step.
    const std::int32_t target = Match.MatchRules.TargetAt(Now());
    const std::int64_t total = std::int64_t{Carry} + std::max<std::int32_t>(points, 0);
    Carry = static_cast<std::int32_t>(total % target);
    const auto pieces = static_cast<std::int32_t>(std::min<std::int64_t>(total / target, 1 << 30));
    if (pieces > 0) Match.Attack(*this, pieces);
}

int TMatch::TSide::Arrived(std::int32_t now) const {
    int arrived = 0;
    while (arrived < FlightCount && Flights[static_cast<std::size_t>(arrived)].ArrivalMs <= now)
        ++arrived;
    return arrived;
}

void TMatch::TSide::Land() {
    const int arrived = Arrived(Now());
    for (int i = 0; i < arrived; ++i)
        Waiting = SaturatingAdd(Waiting, Flights[static_cast<std::size_t>(i)].Pieces);
    std::move(Flights.begin() + arrived, Flights.begin() + FlightCount, Flights.begin());
    FlightCount -= arrived;
}

int TMatch::TSide::ObstructionDue() {
    Land();
    // A row at a time, a few rows a turn; the pair enters when the answer is none.
    if (Waiting == 0 || RowsThisTurn >= Match.MatchRules.RowsPerTurn) {
        RowsThisTurn = 0;
        return 0;
    }
    const int pieces = std::min<std::int32_t>(Waiting, TGame::FallingSlots);
    Waiting -= pieces;
    ++RowsThisTurn;
    Figures.Received = SaturatingAdd(Figures.Received, pieces);
    return pieces;
}

TMatch::TMatch(TGameHost& host, const TMatchRules& rules)
    : Host(host), MatchRules(rules), Sides{{{*this, 0}, {*this, 1}}} {}

void TMatch::Attack(TSide& sender, std::int32_t pieces) {
    // Attacks that cross in flight cancel first, the oldest first; then what waits, arrived
    // by now.
    sender.Land();
    while (pieces > 0 && sender.FlightCount > 0) {
        TFlight& oldest = sender.Flights[0];
        const std::int32_t cancelled = std::min(pieces, oldest.Pieces);
        oldest.Pieces -= cancelled;
        pieces -= cancelled;
        sender.Figures.Cancelled = SaturatingAdd(sender.Figures.Cancelled, cancelled);
        if (oldest.Pieces == 0) {
            std::move(sender.Flights.begin() + 1, sender.Flights.begin() + sender.FlightCount,
                      sender.Flights.begin());
            --sender.FlightCount;
        }
    }
    const std::int32_t cancelled = std::min(pieces, sender.Waiting);
    sender.Waiting -= cancelled;
    pieces -= cancelled;
    sender.Figures.Cancelled = SaturatingAdd(sender.Figures.Cancelled, cancelled);
    if (pieces == 0) return;
    sender.Figures.Sent = SaturatingAdd(sender.Figures.Sent, pieces);
    TSide& receiver = Opponent(sender);
    const std::int32_t arrival = SaturatingAdd(sender.Now(), MatchRules.DelayMs);
    if (receiver.FlightCount == MaxFlights) {
        TFlight& last = receiver.Flights[MaxFlights - 1];
        last.Pieces = SaturatingAdd(last.Pieces, pieces);
        last.ArrivalMs = std::max(last.ArrivalMs, arrival);
        return;
    }
    receiver.Flights[static_cast<std::size_t>(receiver.FlightCount++)] = {arrival, pieces};
}

bool TMatch::Command(int player, TCommand command, int argument) {
    switch (command) {
    case TCommand::KeyDown:
    case TCommand::KeyUp:
        // A key of no player of this match is no command of it.
        if (player < 0 || player >= Players) return false;
        if (Result != TMatchResult::Playing) return true;
        // A paused match moves no pair: a game alone would still take a side move or a turn.
        // Letting go still counts, so that a fast drop held into the pause ends.
        if (Paused && command == TCommand::KeyDown) return true;
        return Sides[Index(player)].Game.Command(command, argument);
    case TCommand::Tick:
        Tick();
        return true;
    case TCommand::Start:
        Start();
        return true;
    case TCommand::Pause:
        if (Result != TMatchResult::Playing) return true;
        Paused = !Paused;
        for (TSide& side : Sides)
            side.Game.Command(TCommand::Pause);
        if (!Paused) {
            const std::int64_t now = Host.MonotonicMs();
            for (TSide& side : Sides)
                side.LastTickMs = now;
        }
        Host.PauseResumeMusic();
        return true;
    case TCommand::Cancel:
        if (Result == TMatchResult::Playing) End(TMatchResult::Stopped);
        return true;
    default:
        return false;
    }
}

void TMatch::Start() {
    if (Result == TMatchResult::Playing) return;
    // One reading seeds both: each game reads the match's seed as its wall clock.
    SeedSeconds = Host.WallClock().Seconds;
    Result = TMatchResult::Playing;
    Paused = false;
    const std::int64_t now = Host.MonotonicMs();
    for (TSide& side : Sides) {
        side.Reset();
        side.LastTickMs = now;
        side.Game.Command(TCommand::Start);
    }
}

void TMatch::Tick() {
    if (Result != TMatchResult::Playing || Paused) return;
    Host.KeepMusicAlive();
    const std::int64_t now = Host.MonotonicMs();
    // Each game keeps its own pace: the resolution's half second as much as the fall's tenth.
    // A front end's timer that comes a little early still counts.
    constexpr std::int64_t slack = TTimerModel::PlayInterval / 2;
    for (TSide& side : Sides) {
        const TTimerModel& timer = side.Game.View().Timer();
        if (!timer.Enabled || now - side.LastTickMs + slack < timer.Interval) continue;
        side.LastTickMs = now;
        side.Game.Command(TCommand::Tick);
    }
    const bool first = Sides[0].Topped;
    const bool second = Sides[1].Topped;
    if (first && second)
        End(TMatchResult::Draw);
    else if (first)
        End(TMatchResult::SecondWon);
    else if (second)
        End(TMatchResult::FirstWon);
}

void TMatch::End(TMatchResult result) {
    Result = result;
    Host.StopMusic();
    // The game still under way stops where it stands, as a cancel stops it.
    for (TSide& side : Sides) {
        if (side.Game.View().State() != gsWaiting) side.Game.Command(TCommand::Cancel);
        side.Figures.PiecesPlaced = side.Game.RunSoFar().PiecesPlaced;
        side.Figures.PlayTimeMs = side.Game.RunSoFar().PlayTimeMs;
    }
}

TMatchView TMatch::View() const {
    TMatchView view;
    view.Result = Result;
    view.Paused = Paused;
    std::int32_t longest = 0;
    const std::int32_t turnPieces = std::max(1, MatchRules.RowsPerTurn) * TGame::FallingSlots;
    for (std::size_t i = 0; i < Sides.size(); ++i) {
        const TSide& side = Sides[i];
        TMatchSideView& shown = view.Sides[i];
        shown.Waiting = side.Waiting;
        for (int arrived = side.Arrived(side.Now()), f = 0; f < arrived; ++f)
            shown.Waiting =
                SaturatingAdd(shown.Waiting, side.Flights[static_cast<std::size_t>(f)].Pieces);
        shown.Incoming = side.InFlight();
        shown.Carry = side.Carry;
        const std::int32_t all = SaturatingAdd(shown.Waiting, shown.Incoming);
        shown.Gauge =
            static_cast<int>(std::min<std::int64_t>(100, std::int64_t{all} * 100 / turnPieces));
        shown.Tray = TrayOf(all);
        shown.Figures = side.Figures;
        if (Result == TMatchResult::Playing) {
            shown.Figures.PiecesPlaced = side.Game.RunSoFar().PiecesPlaced;
            shown.Figures.PlayTimeMs = side.Game.Figures().PlayTime;
        }
        longest = std::max(longest, side.Game.Figures().PlayTime);
    }
    view.TargetPoints = MatchRules.TargetAt(longest);
    return view;
}

} // namespace vostral
