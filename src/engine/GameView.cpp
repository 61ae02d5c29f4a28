// A board's look at the view: what changed since that board last asked, worked out here once
// for every front end by comparing with what it saw then.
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

std::uint32_t TViewLook::Changes(const TGameView& view, std::uint32_t which) {
    const std::uint32_t unseen = Unseen;
    std::uint32_t changes = 0;
    const auto note = [&](std::uint32_t bit, bool changed) {
        if (changed) changes |= bit;
    };
    note(vcScore, Differs(which, vcScore, unseen, Score, view.Score()));
    note(vcLevel, Differs(which, vcLevel, unseen, Level, view.Level()));
    note(vcTime, Differs(which, vcTime, unseen, Time, view.Time()));
    note(vcGauge, Differs(which, vcGauge, unseen, Gauge, view.Gauge()));
    note(vcStages, Differs(which, vcStages, unseen, Stages, view.StageMenu()));
    note(vcState, Differs(which, vcState, unseen, State, view.State()));
    note(vcTimer, Differs(which, vcTimer, unseen, Timer, view.Timer()));
    // The credits' lines are written only as the roll starts, which shows them.
    const bool shown = Differs(which, vcCredits, unseen, CreditsShown, view.CreditsShown());
    const bool moved = Differs(which, vcCredits, unseen, CreditsTop, view.CreditsTop());
    note(vcCredits, shown || moved);
    note(vcBoard, Differs(which, vcBoard, unseen, Board, view.BoardChanges()));
    const int lesson = view.TitleBoard() ? -1 : view.LessonStep();
    note(vcLesson, Differs(which, vcLesson, unseen, Lesson, lesson));
    Unseen = unseen & ~which;
    return changes;
}

} // namespace vostral
