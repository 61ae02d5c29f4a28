// The one way in: every command of a player or a front end reaches the game here.
#include "Game.h"

namespace vostral {

bool TGame::Command(TCommand command, int argument) {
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
    case TCommand::Pause:
        mnPauseClick();
        return true;
    case TCommand::Cancel:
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
    // The help page and the version box are the front end's own: the game has no part in
    // them, and the host needs no call for them.
    case TCommand::Help:
    case TCommand::Version:
        return false;
    }
    return false;
}

} // namespace vostral
