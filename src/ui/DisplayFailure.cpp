#include "DisplayFailure.h"

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vostral {
namespace {

QtMessageHandler Forward = nullptr;
// The first thing the platform said: why it could not start.
QString PlatformSays;

QString Reason(const QString& fatal) {
    const QByteArray display = qgetenv("DISPLAY");
    if (PlatformSays.contains(QStringLiteral("could not connect to display"))) {
        return display.isEmpty() ? QStringLiteral("DISPLAY is not set")
                                 : QStringLiteral("could not connect to display \"%1\"")
                                       .arg(QString::fromLocal8Bit(display));
    }
    const QString said = PlatformSays.isEmpty() ? fatal : PlatformSays;
    return said.section(u'\n', 0, 0).trimmed();
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        const std::string line =
            "vostral: cannot open the display: " + Reason(message).toLocal8Bit().toStdString() +
            "\n";
        std::fputs(line.c_str(), stderr);
        std::fflush(stderr);
        std::_Exit(DisplayFailureStatus); // nothing is open or read yet: nothing to keep
    }
    const bool platform =
        context.category != nullptr && QByteArray(context.category).startsWith("qt.qpa");
    if (platform) {
        if (PlatformSays.isEmpty()) PlatformSays = message;
        return;
    }
    if (Forward != nullptr) Forward(type, context, message);
}

} // namespace

TDisplayFailureGuard::TDisplayFailureGuard() : Previous(qInstallMessageHandler(Handle)) {
    Forward = Previous;
}

TDisplayFailureGuard::~TDisplayFailureGuard() {
    qInstallMessageHandler(Previous);
    // What the platform said on a start that went well is of no further use.
    PlatformSays.clear();
}

} // namespace vostral
