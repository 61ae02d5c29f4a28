#include "ApplicationIdentity.h"

#include "DesignFont.h"

#include <QApplication>

namespace vostral {

void SetUpApplication() {
    QApplication::setApplicationName(QStringLiteral("Vostral"));
    // The installed menu entry is VOSTRAL_APP_ID ".desktop".
    QApplication::setDesktopFileName(QStringLiteral(VOSTRAL_APP_ID));
    SubstituteDesignFonts();
    // The menus and boxes speak Japanese too: in the window's face, at the desktop's size, so
    // the game reads one font rather than the desktop's face and the Japanese one beside it.
    QFont font = QApplication::font();
    font.setFamilies({DesignFont().family()});
    font.setHintingPreference(DesignFont().hintingPreference());
    QApplication::setFont(font);
}

} // namespace vostral
