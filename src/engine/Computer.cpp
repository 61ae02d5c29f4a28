#include "Computer.h"

#include "VirtualKeys.h"

#include <algorithm>
#include <limits>

namespace vostral {

namespace {

constexpr std::array<TComputerLevel, TComputerPlayer::Levels> LevelTable{{
    {.ThinkMs = 900,
     .KeyMs = 500,
     .NextPairs = 0,
     .Choices = 8,
     .HeightWeight = 1,
     .EntryWeight = 10},
    {.ThinkMs = 700,
     .KeyMs = 400,
     .NextPairs = 0,
     .Choices = 4,
     .HeightWeight = 2,
     .EntryWeight = 20},
    {.ThinkMs = 500,
     .KeyMs = 300,
     .NextPairs = 0,
     .Choices = 2,
     .HeightWeight = 3,
     .EntryWeight = 40},
    {.ThinkMs = 300,
     .KeyMs = 200,
     .NextPairs = 4,
     .Choices = 1,
     .HeightWeight = 3,
     .EntryWeight = 40},
    {.ThinkMs = 200,
     .KeyMs = 100,
     .NextPairs = 8,
     .Choices = 1,
     .HeightWeight = 3,
     .EntryWeight = 40},
}};

constexpr std::array<TDirection, 4> Sides{drRight, drUp, drLeft, drDown};

// Where the second half lies, seen from the first, as the pair's turn reads it.
TDirection SideOf(const TGame::TChara& a, const TGame::TChara& b) {
    if (a.X < b.X) return drRight;
    if (a.Y > b.Y) return drUp;
    if (a.X > b.X) return drLeft;
    return drDown;
}

// Quarter turns (counter-clockwise) from one side to another.
int QuartersBetween(TDirection from, TDirection to) {
    return ((static_cast<int>(to) - static_cast<int>(from)) / QuarterTurn % 4 + 4) % 4;
}

constexpr std::int64_t Lost = std::numeric_limits<std::int64_t>::min() / 4;

} // namespace

const TComputerLevel& TComputerPlayer::LevelOf(int level) {
    return LevelTable[static_cast<std::size_t>(std::clamp(level, 1, Levels) - 1)];
}

TComputerPlayer::TComputerPlayer(int level, std::uint64_t seed)
    : LevelNumber(std::clamp(level, 1, Levels)), Plan(LevelOf(level)) {
    Slips.Seed(seed, TRandom::GameStream + static_cast<std::uint64_t>(LevelNumber));
}

std::int64_t TComputerPlayer::Value(const TTrialResult& result, const TBoard& after) const {
    if (result.Lost) return Lost;
    // Points weigh most; then a low board, above all under the entry.
    std::int64_t value = std::int64_t{result.Points} * 10;
    for (int x = TGame::FirstColumn; x <= TGame::LastColumn; ++x) {
        int height = 0;
        for (int y = TGame::EntryRow; y <= TGame::BottomRow; ++y) {
            if (after.At(x, y).Kind != TGame::Empty) {
                height = TBoard::Rows - y;
                break;
            }
        }
        value -= std::int64_t{height} * height * Plan.HeightWeight;
        if (x == TGame::EntryColumn || x == TGame::EntryColumn + 1)
            value -= std::int64_t{height} * height * Plan.EntryWeight;
    }
    return value;
}

std::int64_t TComputerPlayer::BestOf(const TBoard& board, TPairPiece first, TPairPiece second) {
    std::int64_t best = Lost;
    for (const TDirection side : Sides) {
        const int quarters = QuartersBetween(drRight, side);
        const TPairPiece a{first.Type, Turned(first.Dir, quarters * QuarterTurn)};
        const TPairPiece b{second.Type, Turned(second.Dir, quarters * QuarterTurn)};
        for (int column = TGame::FirstColumn; column <= TGame::LastColumn; ++column) {
            const TTrialResult result = Trial.Try(board, a, b, {side, column}, AfterNext);
            if (result.Fits) best = std::max(best, Value(result, AfterNext));
        }
    }
    return best;
}

TPlacement TComputerPlayer::Decide(const TGameView& view) {
    const TBoard board = TBoard::Of(view);
    const TGame::TChara& a = view.Falling(0);
    const TGame::TChara& b = view.Falling(1);
    const TDirection now = SideOf(a, b);
    int count = 0;
    for (const TDirection side : Sides) {
        const int quarters = QuartersBetween(now, side);
        const TPairPiece first{a.Type, Turned(a.Dir, quarters * QuarterTurn)};
        const TPairPiece second{b.Type, Turned(b.Dir, quarters * QuarterTurn)};
        for (int column = TGame::FirstColumn; column <= TGame::LastColumn; ++column) {
            const TTrialResult result = Trial.Try(board, first, second, {side, column}, After);
            if (!result.Fits) continue;
            Candidates[static_cast<std::size_t>(count)] = {
                {side, column}, Value(result, After), count};
            ++count;
        }
    }
    if (count == 0) return {now, a.X};
    const auto begin = Candidates.begin();
    const auto end = begin + count;
    // Best first; among equals, in the order tried (a sort that needs no buffer of its own).
    const auto better = [](const TCandidate& l, const TCandidate& r) {
        return l.Value != r.Value ? l.Value > r.Value : l.Order < r.Order;
    };
    std::sort(begin, end, better);
    // The best few weighed again with the next pair's best placement on the board they leave.
    const int weighed = std::min(count, Plan.NextPairs);
    if (weighed > 0) {
        const TPairPiece nextFirst{view.Next(0).Type, view.Next(0).Dir};
        const TPairPiece nextSecond{view.Next(1).Type, view.Next(1).Dir};
        for (int i = 0; i < weighed; ++i) {
            TCandidate& candidate = Candidates[static_cast<std::size_t>(i)];
            const int quarters = QuartersBetween(now, candidate.Placement.Side);
            const TTrialResult result = Trial.Try(
                board, {a.Type, Turned(a.Dir, quarters * QuarterTurn)},
                {b.Type, Turned(b.Dir, quarters * QuarterTurn)}, candidate.Placement, After);
            if (result.Lost) continue;
            const std::int64_t next = BestOf(After, nextFirst, nextSecond);
            candidate.Value = next == Lost ? Lost : candidate.Value + next / 2;
        }
        std::sort(begin, begin + weighed, better);
    }
    // The lower levels slip: one of their few best, drawn at random; every level draws among
    // placements as good as the best, so that two players of a level do not play one game.
    int choices = std::min(count, Plan.Choices);
    while (choices < count && Candidates[static_cast<std::size_t>(choices)].Value == begin->Value)
        ++choices;
    return Candidates[static_cast<std::size_t>(choices > 1 ? Slips.Draw(choices) : 0)].Placement;
}

void TComputerPlayer::Press(TMatch& match, int player, int key) {
    match.Command(player, TCommand::KeyDown, key);
    match.Command(player, TCommand::KeyUp, key);
}

void TComputerPlayer::Act(TMatch& match, int player, std::int64_t nowMs) {
    // A paused match holds the computer's hands too: the game would take a side move.
    if (match.View().Paused) return;
    const TGameView view = match.Board(player);
    if (match.View().Result != TMatchResult::Playing || view.State() != gsPairFalling) {
        // The pair has landed: the fast drop is let go, and the next pair is thought anew.
        if (DropHeld) match.Command(player, TCommand::KeyUp, VirtualKey::Down);
        DropHeld = false;
        Planned = false;
        return;
    }
    if (!Planned) {
        Target = Decide(view);
        Planned = true;
        NextKeyMs = nowMs + Plan.ThinkMs;
        return;
    }
    if (nowMs < NextKeyMs) return;
    NextKeyMs = nowMs + Plan.KeyMs;
    const TGame::TChara& a = view.Falling(0);
    const TGame::TChara& b = view.Falling(1);
    const TDirection side = SideOf(a, b);
    if (side != Target.Side) {
        const int quarters = QuartersBetween(side, Target.Side);
        Press(match, player, quarters == 3 ? VirtualKey::X : VirtualKey::Z);
        // A turn that the hidden row refuses (the second half above the first) waits until the
        // pair has fallen a row: the fast drop takes it there.
        if (SideOf(view.Falling(0), view.Falling(1)) == side && !DropHeld) {
            match.Command(player, TCommand::KeyDown, VirtualKey::Down);
            DropHeld = true;
        }
        return;
    }
    if (a.X != Target.Column) {
        const int before = a.X;
        Press(match, player, a.X > Target.Column ? VirtualKey::Left : VirtualKey::Right);
        // Blocked on the way: it rests where it is.
        if (view.Falling(0).X == before) Target.Column = before;
        return;
    }
    if (!DropHeld) {
        match.Command(player, TCommand::KeyDown, VirtualKey::Down);
        DropHeld = true;
    }
}

} // namespace vostral
