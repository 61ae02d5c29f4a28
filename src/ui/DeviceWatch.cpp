#include "DeviceWatch.h"

#include <QSocketNotifier>

#include <array>

#include <sys/inotify.h>
#include <unistd.h>

namespace vostral {

TDeviceWatch::TDeviceWatch(const QString& folder, QObject* parent) : QObject(parent) {
    Descriptor = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (Descriptor < 0) return;
    // A new node appears (IN_CREATE), udev then grants the player access to it (IN_ATTRIB);
    // an unplugged one disappears.
    const QByteArray path = folder.toLocal8Bit();
    if (inotify_add_watch(Descriptor, path.constData(),
                          IN_CREATE | IN_ATTRIB | IN_DELETE | IN_MOVED_TO | IN_MOVED_FROM) < 0) {
        close(Descriptor);
        Descriptor = -1;
        return;
    }
    Notifier = new QSocketNotifier(Descriptor, QSocketNotifier::Read, this);
    connect(Notifier, &QSocketNotifier::activated, this, &TDeviceWatch::Drain);
}

TDeviceWatch::~TDeviceWatch() {
    delete Notifier;
    if (Descriptor >= 0) close(Descriptor);
}

void TDeviceWatch::Drain() {
    // What changed is not needed, only that something did: the controller library looks.
    alignas(inotify_event) std::array<char, 4096> buffer;
    while (read(Descriptor, buffer.data(), buffer.size()) > 0) {}
    emit Changed();
}

} // namespace vostral
