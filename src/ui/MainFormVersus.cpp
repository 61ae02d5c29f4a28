// The window's match on one screen: the versus view shown in place of the board and the panel,
// the game's keys and menu commands handed to the match, and its timer.
#include "MainForm.h"

#include "GameState.h"
#include "ImageView.h"
#include "Messages.h"
#include "QtTexts.h"
#include "VersusView.h"

#include <QTimer>

namespace vostral {

bool TfmMain::VersusOn() const {
    return Versus != nullptr && Versus->Session.Active();
}

// A game under way waits paused, as it does for a replay; the window grows to hold both boards
// when it is smaller than they are at their design size.
void TfmMain::mnVersusClick(int opponent) {
    if (IsWatching()) StopWatching();
    if (!VersusOn()) {
        const TGameView own = Game.View();
        if (own.State() != gsWaiting && own.Timer().Enabled) Command(TCommand::Pause);
    }
    const frame::TVersusPlan plan = frame::VersusLayout();
    const QSize client = Client->size();
    if (client.width() < plan.Width || client.height() < plan.Height)
        resize(WindowSizeForClient(client.expandedTo(QSize(plan.Width, plan.Height))));
    Board->hide();
    Panel->hide();
    Versus->show();
    Versus->raise();
    Versus->Session.Begin(opponent, static_cast<std::uint64_t>(Host.MonotonicMs()));
    MirrorVersus();
}

bool TfmMain::VersusCommand(TCommand command, int argument) {
    // The window's own timer is the single game's; the match has its own (VersusTick).
    if (command == TCommand::Tick) return false;
    const bool taken = Versus->Session.MenuCommand(command, argument, Host.MonotonicMs());
    if (VersusOn())
        MirrorVersus();
    else
        LeaveVersus();
    return taken;
}

void TfmMain::VersusTick() {
    if (!VersusOn()) return;
    Versus->Session.Tick(Host.MonotonicMs());
    MirrorVersus();
}

void TfmMain::MirrorVersus() {
    Versus->Mirror();
    if (Versus->Session.Running() && !Host.Closing) {
        if (!VersusTimer->isActive()) VersusTimer->start();
    } else {
        VersusTimer->stop();
    }
}

void TfmMain::LeaveVersus() {
    if (VersusOn()) Versus->Session.Leave();
    VersusTimer->stop();
    Versus->hide();
    Board->show();
    Panel->show();
    MirrorGame();
}

} // namespace vostral
