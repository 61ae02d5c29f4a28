#include "Gamepads.h"

#include "DeviceWatch.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cmath>

namespace vostral {

namespace {

TPadState ReadPad(SDL_GameController* pad) {
    const auto button = [pad](SDL_GameControllerButton which) {
        return SDL_GameControllerGetButton(pad, which) != 0;
    };
    TPadState state;
    state.DpadLeft = button(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    state.DpadRight = button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    state.DpadUp = button(SDL_CONTROLLER_BUTTON_DPAD_UP);
    state.DpadDown = button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    state.South = button(SDL_CONTROLLER_BUTTON_A);
    state.East = button(SDL_CONTROLLER_BUTTON_B);
    state.West = button(SDL_CONTROLLER_BUTTON_X);
    state.North = button(SDL_CONTROLLER_BUTTON_Y);
    state.LeftShoulder = button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    state.RightShoulder = button(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    state.Start = button(SDL_CONTROLLER_BUTTON_START);
    state.Back = button(SDL_CONTROLLER_BUTTON_BACK);
    state.LeftX = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX);
    state.LeftY = SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY);
    return state;
}

} // namespace

TGamepads::TGamepads(QWidget& window, TPadKeySink& sink)
    : Window(window), Sink(sink), PollTimer(new QTimer(this)), Settle(new QTimer(this)),
      LateSettle(new QTimer(this)) {
    // Never sooner than the interval, so never more often than the display's frames.
    PollTimer->setTimerType(Qt::PreciseTimer);
    connect(PollTimer, &QTimer::timeout, this, &TGamepads::Poll);
    Settle->setSingleShot(true);
    Settle->setInterval(SettleMs);
    LateSettle->setSingleShot(true);
    LateSettle->setInterval(LateSettleMs);
    connect(Settle, &QTimer::timeout, this, &TGamepads::CheckDevices);
    connect(LateSettle, &QTimer::timeout, this, &TGamepads::CheckDevices);
}

TGamepads::~TGamepads() {
    if (!Running) return;
    for (TPad& pad : Pads)
        SDL_GameControllerClose(pad.Controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool TGamepads::Start(const QString& deviceFolder) {
    if (Running) return true;
    SDL_SetMainReady();
    // Qt handles the signals; SDL must not take Ctrl+C away from it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A is the south button and B the east one on every pad, Nintendo's too, where the labels
    // stand the other way round (a player's choice in the environment still wins).
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return false;
    Running = true;
    // The pads are read as they are, not through SDL's event queue, which nobody empties.
    SDL_JoystickEventState(SDL_IGNORE);
    SDL_GameControllerEventState(SDL_IGNORE);

    Watch = new TDeviceWatch(deviceFolder, this);
    // A new node first, then udev's word to the library a little later: look twice.
    connect(Watch, &TDeviceWatch::Changed, this, [this] {
        Settle->start();
        LateSettle->start();
    });
    Window.installEventFilter(this);
    CheckDevices();
    return true;
}

void TGamepads::CheckDevices() {
    if (!Running) return;
    SDL_GameControllerUpdate();
    for (std::size_t i = Pads.size(); i-- > 0;) {
        if (!SDL_GameControllerGetAttached(Pads[i].Controller)) DropPad(i);
    }
    OpenNewPads();
    UpdatePolling();
}

void TGamepads::OpenNewPads() {
    const int devices = SDL_NumJoysticks();
    for (int index = 0; index < devices; ++index) {
        if (!SDL_IsGameController(index)) continue;
        const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
        bool known = false;
        for (const TPad& pad : Pads)
            known = known || pad.Id == id;
        if (known) continue;
        // A pad that cannot be opened (taken away at that moment, no access) is left out.
        if (SDL_GameController* controller = SDL_GameControllerOpen(index))
            Pads.push_back({controller, id, {}});
    }
}

// An unplugged pad lets go of what it held, so a fast drop stops with it.
void TGamepads::DropPad(std::size_t index) {
    Pads[index].Keys.ReleaseAll(Sink);
    SDL_GameControllerClose(Pads[index].Controller);
    Pads.erase(Pads.begin() + static_cast<std::ptrdiff_t>(index));
}

void TGamepads::Poll() {
    if (!Running) return;
    SDL_GameControllerUpdate();
    const std::int64_t now = Now();
    for (std::size_t i = Pads.size(); i-- > 0;) {
        if (!SDL_GameControllerGetAttached(Pads[i].Controller)) {
            DropPad(i);
            continue;
        }
        Pads[i].Keys.Update(ReadPad(Pads[i].Controller), now, Bindings, Timing, Sink);
    }
    // Pads plugged in while others are read need no word from the device watch.
    OpenNewPads();
    UpdatePolling();
}

bool TGamepads::Polling() const {
    return PollTimer->isActive();
}

bool TGamepads::WatchingDevices() const {
    return Watch != nullptr && Watch->Watching();
}

// One look per frame of the display the window is on, never more often.
int TGamepads::PollIntervalMs() const {
    const QScreen* screen = Window.screen();
    const double rate = screen != nullptr ? screen->refreshRate() : 0.0;
    if (!(rate >= 1.0)) return 17; // unknown: 60 Hz
    return static_cast<int>(std::ceil(1000.0 / rate));
}

void TGamepads::UpdatePolling() {
    const bool wanted = Running && !Pads.empty() && Window.isVisible() && !Window.isMinimized();
    if (wanted) {
        const int interval = PollIntervalMs();
        if (!PollTimer->isActive() || PollTimer->interval() != interval) PollTimer->start(interval);
        return;
    }
    if (!PollTimer->isActive()) return;
    PollTimer->stop();
    // Nobody sees the pads let go while they are not read: their keys are let go now.
    for (TPad& pad : Pads)
        pad.Keys.ReleaseAll(Sink);
}

bool TGamepads::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &Window) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
        case QEvent::Show:
        case QEvent::Hide:
            UpdatePolling();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

std::int64_t TGamepads::Now() const {
    if (Clock) return Clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace vostral
