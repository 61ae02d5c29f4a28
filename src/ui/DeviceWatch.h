// Tells when device nodes come, go or change their permissions in one folder (/dev/input for
// game controllers), through the kernel's file notifications: nothing runs while nothing
// happens there.
#pragma once

#include <QObject>
#include <QString>

class QSocketNotifier;

namespace vostral {

class TDeviceWatch final : public QObject {
    Q_OBJECT

public:
    // Watches folder; a folder that does not exist or cannot be watched gives a silent watch.
    explicit TDeviceWatch(const QString& folder, QObject* parent = nullptr);
    ~TDeviceWatch() override;
    TDeviceWatch(const TDeviceWatch&) = delete;
    TDeviceWatch& operator=(const TDeviceWatch&) = delete;

    bool Watching() const { return Notifier != nullptr; }

signals:
    // Something in the folder changed; several changes at once may come as one signal.
    void Changed();

private:
    void Drain();

    int Descriptor = -1;
    QSocketNotifier* Notifier = nullptr;
};

} // namespace vostral
