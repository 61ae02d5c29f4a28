// The view's look: what changed since a front end last asked, worked out here once for every
// front end by comparing with what it saw then.
#include "GameView.h"

namespace vostral {

namespace {

// Whether the bit is asked for and the value differs from the one seen; the seen value then
// becomes the current one.
template <class TSeen, class TNow>
bool Differs(std::uint32_t which, std::uint32_t bit, std::uint32_t unseen, TSeen& seen,
             const TNow& now) {
    if ((which & bit) == 0) return false;
    if ((unseen & bit) == 0 && seen == now) return false;
    seen = TSeen(now);
    return true;
}

} // namespace

std::uint32_t TGameView::Changes(std::uint32_t which) const {
    TGame::TLook& seen = Game.Looked;
    const std::uint32_t unseen = seen.Unseen;
    std::uint32_t changes = 0;
    const auto note = [&](std::uint32_t bit, bool changed) {
        if (changed) changes |= bit;
    };
    note(vcScore, Differs(which, vcScore, unseen, seen.Score, Score()));
    note(vcLevel, Differs(which, vcLevel, unseen, seen.Level, Level()));
    note(vcTime, Differs(which, vcTime, unseen, seen.Time, Time()));
    note(vcGauge, Differs(which, vcGauge, unseen, seen.Gauge, Gauge()));
    note(vcStages, Differs(which, vcStages, unseen, seen.Stages, Game.mnStage));
    note(vcState, Differs(which, vcState, unseen, seen.State, State()));
    note(vcTimer, Differs(which, vcTimer, unseen, seen.Timer, Timer()));
    // The credits' lines are written only as the roll starts, which shows them.
    const bool shown = Differs(which, vcCredits, unseen, seen.CreditsShown, CreditsShown());
    const bool moved = Differs(which, vcCredits, unseen, seen.CreditsTop, CreditsTop());
    note(vcCredits, shown || moved);
    note(vcBoard, Differs(which, vcBoard, unseen, seen.Board, Game.BoardChanges));
    seen.Unseen = unseen & ~which;
    return changes;
}

} // namespace vostral
