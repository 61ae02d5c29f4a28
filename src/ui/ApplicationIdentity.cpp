#include "ApplicationIdentity.h"

#include "DesignFont.h"

#include <QApplication>

namespace vostral {

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Vostral"));
    // The installed menu entry is VOSTRAL_APP_ID ".desktop".
    QApplication::setDesktopFileName(QStringLiteral(VOSTRAL_APP_ID));
    SubstituteDesignFonts();
}

} // namespace vostral
