/*
 * Turns an asynchronous signal into an ordinary call of OnSignal from the event loop. The two ends
 * of one socket pair, shared through Pipe, join the handler, which has no object to work on, to
 * the notifier that calls Drain. Pipe[0] also tells whether an instance exists: -1 means none.
 */
#include "TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vostral {

namespace {

constexpr std::array<int, 3> ClosingSignals{SIGTERM, SIGINT, SIGHUP};

// [0] is written by the handler, [1] read by the event loop. Only one instance may exist.
int Pipe[2] = {-1, -1};

extern "C" void WriteSignalByte(int /*signal*/) {
    // write may change errno, which the interrupted code could be about to read.
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a pending close; losing this byte changes nothing.
    [[maybe_unused]] const auto written = ::write(Pipe[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

TTerminationSignals::TTerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), OnSignal(std::move(onSignal)) {
    if (Pipe[0] != -1) throw std::logic_error("the termination signals are already caught");
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, Pipe) != 0)
        throw std::runtime_error(std::string("Cannot catch the termination signals: ") +
                                 std::strerror(errno));
    Notifier = new QSocketNotifier(Pipe[1], QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &TTerminationSignals::Drain);

    // The handlers go in last, when the pair they write to is open.
    struct sigaction action {};
    action.sa_handler = WriteSignalByte;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : ClosingSignals)
        ::sigaction(signal, &action, nullptr);
}

TTerminationSignals::~TTerminationSignals() {
    // Default handling returns before the descriptors close, so that no handler writes to a closed
    // one.
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : ClosingSignals)
        ::sigaction(signal, &action, nullptr);
    delete Notifier;
    ::close(Pipe[0]);
    ::close(Pipe[1]);
    Pipe[0] = Pipe[1] = -1;
}

void TTerminationSignals::Drain() {
    std::array<char, 64> bytes{};
    // Three signals waiting together are read as three bytes and lead to one OnSignal; the
    // non-blocking read then fails, which ends the loop.
    while (::read(Pipe[1], bytes.data(), bytes.size()) > 0) {}
    OnSignal();
}

} // namespace vostral
