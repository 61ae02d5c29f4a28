// The one way in: every command of a player or a front end reaches the game here.
#include "Game.h"

#include <algorithm>

namespace vostral {

namespace {

// The commands that begin a game from a game at rest: Start, the stage chosen to start from
// (which a recording says first), and the day's game.
bool BeginsGame(TCommand command) {
    return command == TCommand::Start || command == TCommand::Stage || command == TCommand::Daily;
}

} // namespace

bool TGame::Command(TCommand command, int argument) {
    // The help page and the version box are the front end's own, whenever they come.
    if (command == TCommand::Help || command == TCommand::Version) return false;
    // A command that comes while another is carried out (a pad let go while a box of that
    // command waits for the player) waits for it to end: the game takes its commands one
    // after another, as a replay hands them back.
    if (Carrying) {
        if (Waiting.Count < Waiting.Commands.size())
            Waiting.Commands[Waiting.Count++] = {command, argument};
        return true;
    }
    Carrying = true;
    const bool carried = CarryRecorded(command, argument);
    for (std::size_t next = 0; next < Waiting.Count; ++next)
        CarryRecorded(Waiting.Commands[next].Command, Waiting.Commands[next].Argument);
    Waiting.Count = 0;
    Carrying = false;
    return carried;
}

bool TGame::CarryRecorded(TCommand command, int argument) {
    // Whatever begins a game from a game at rest begins a real game again, recorded from its
    // first command: practice never goes on into the player's own game, the day's included.
    if (Practice && State == gsWaiting && BeginsGame(command)) EndPractice();
    // The lesson is refused while a recorded game is under way: it is never in a replay.
    TReplayRecorder* const recorder = command == TCommand::Lesson ? nullptr : Recording();
    if (recorder != nullptr) recorder->BeginCommand(command, argument);
    const bool carried = Carry(command, argument);
    if (recorder != nullptr) recorder->EndCommand();
    return carried;
}

std::int64_t TGame::HostClock() {
    const std::int64_t now = Host.MonotonicMs();
    if (TReplayRecorder* const recorder = Recording()) recorder->Clock(now);
    return now;
}

TWallClock TGame::HostWall() {
    const TWallClock now = Host.WallClock();
    if (TReplayRecorder* const recorder = Recording()) recorder->Wall(now);
    return now;
}

int TGame::HostObstruction() {
    const int due = std::clamp(Versus->ObstructionDue(), 0, FallingSlots);
    if (TReplayRecorder* const recorder = Recording()) recorder->Obstruction(due);
    return due;
}

std::string TGame::HostName(const TMessage& title) {
    std::string name = Host.EnterName(title);
    if (TReplayRecorder* const recorder = Recording()) recorder->Name(name);
    return name;
}

bool TGame::Carry(TCommand command, int argument) {
    switch (command) {
    case TCommand::Tick:
        TimerTimer();
        return true;
    case TCommand::KeyDown:
        FormKeyDown(argument);
        return true;
    case TCommand::KeyUp:
        FormKeyUp(argument);
        return true;
    case TCommand::Start:
        mnStartClick();
        return true;
    // In the lesson, pausing (Esc) and stopping leave it: it is skipped.
    case TCommand::Pause:
        if (LessonStep != 0)
            LeaveLesson();
        else
            mnPauseClick();
        return true;
    case TCommand::Cancel:
        if (LessonStep != 0)
            LeaveLesson();
        else
            mnGameCancelClick();
        return true;
    case TCommand::Stage:
        mnStageClick(argument);
        return true;
    case TCommand::HiScore:
        mnHiScoreClick(argument);
        return true;
    case TCommand::Close:
        FormClose();
        return true;
    case TCommand::Daily:
        mnDailyClick();
        return true;
    case TCommand::Assists:
        SetAssists(argument);
        return true;
    case TCommand::Lesson:
        mnLessonClick(argument);
        return true;
    // The help page and the version box are the front end's own: the game has no part in
    // them, and the host needs no call for them.
    case TCommand::Help:
    case TCommand::Version:
        return false;
    }
    return false;
}

} // namespace vostral
