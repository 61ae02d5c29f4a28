// The window tests run inside one application object, on Qt's offscreen platform and SDL's
// silent audio driver unless others are asked for.
#include "DesignFont.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    // The window speaks the game's own language, Japanese, whatever the developer's locale;
    // the tests of the language choose theirs.
    qunsetenv("LANGUAGE");
    qputenv("LC_ALL", "C.UTF-8");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vostral"));
    vostral::SubstituteDesignFonts();
    return RUN_ALL_TESTS();
}
