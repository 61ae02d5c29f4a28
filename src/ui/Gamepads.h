// Game controllers as a second keyboard. Every pad that SDL's game-controller support knows
// (its built-in database, or a mapping in SDL_GAMECONTROLLERCONFIG) sends the keys of
// TPadKeys to the sink. With no pad attached nothing runs: a watch on the device folder wakes
// the controller library when a node comes or goes. With a pad the pads are read at the
// display's frame rate, and not at all while the window is minimised or hidden.
#pragma once

#include "PadKeys.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QTimer;
class QWidget;
struct _SDL_GameController; // SDL_GameController

namespace vostral {

class TDeviceWatch;

class TGamepads final : public QObject {
    Q_OBJECT

public:
    // Where Linux puts the device nodes of pads and joysticks.
    static constexpr const char* DeviceFolder = "/dev/input";
    // How long udev takes, after a node appears, to tell the controller library about it.
    static constexpr int SettleMs = 300;
    static constexpr int LateSettleMs = 2000;

    // Pads are read while window is on screen and not minimised. Nothing starts before Start.
    TGamepads(QWidget& window, TPadKeySink& sink);
    ~TGamepads() override;
    TGamepads(const TGamepads&) = delete;
    TGamepads& operator=(const TGamepads&) = delete;

    // Opens the controller support and the pads already attached. False, silently, when the
    // system offers no controller support (no device nodes, a sandbox): the keyboard plays.
    bool Start(const QString& deviceFolder = QString::fromLatin1(DeviceFolder));
    bool Started() const { return Running; }

    // Looks for pads that came or went. The device watch calls it; so may anyone who knows.
    void CheckDevices();
    // One look at every pad: the keys that changed go to the sink.
    void Poll();

    int Count() const { return static_cast<int>(Pads.size()); }
    bool Polling() const;
    int PollIntervalMs() const;
    bool WatchingDevices() const;

    // The milliseconds that time the repeats; a steady clock unless a test sets its own.
    void SetClock(std::function<std::int64_t()> clock) { Clock = std::move(clock); }
    // The player's buttons and repeat, from the next look on.
    void SetHandling(const frame::TKeyBindings& bindings, const frame::TRepeatTiming& timing) {
        Bindings = bindings;
        Timing = timing;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TPad {
        _SDL_GameController* Controller;
        std::int32_t Id; // SDL's instance id, unique for the run
        TPadKeys Keys;
    };

    void OpenNewPads();
    void DropPad(std::size_t index);
    void UpdatePolling();
    std::int64_t Now() const;

    QWidget& Window;
    TPadKeySink& Sink;
    std::vector<TPad> Pads;
    QTimer* PollTimer;
    QTimer* Settle;
    QTimer* LateSettle;
    TDeviceWatch* Watch = nullptr;
    std::function<std::int64_t()> Clock;
    frame::TKeyBindings Bindings = frame::TKeyBindings::Defaults();
    frame::TRepeatTiming Timing;
    bool Running = false;
};

} // namespace vostral
