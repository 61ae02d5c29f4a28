// SIGTERM, SIGINT and SIGHUP close the window the normal way, so that the game is saved as on
// any other close. The signal handler only writes a byte to a pipe; the event loop reads it and
// runs the action on the user-interface thread.
#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace vostral {

class TTerminationSignals final : public QObject {
public:
    explicit TTerminationSignals(std::function<void()> onSignal, QObject* parent = nullptr);
    ~TTerminationSignals() override;

    TTerminationSignals(const TTerminationSignals&) = delete;
    TTerminationSignals& operator=(const TTerminationSignals&) = delete;

private:
    void Drain();

    std::function<void()> OnSignal;
    QSocketNotifier* Notifier = nullptr;
};

} // namespace vostral
