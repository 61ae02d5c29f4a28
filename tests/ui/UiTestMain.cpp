// The window tests run inside one application object, on Qt's offscreen platform unless
// another one is asked for.
#include "DesignFont.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vostral"));
    vostral::SubstituteDesignFonts();
    return RUN_ALL_TESTS();
}
