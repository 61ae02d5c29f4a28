// The desktop knows the game's window by the id of its menu entry.
#include "ApplicationIdentity.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

namespace vostral {
namespace {

TEST(ApplicationIdentity, TheWindowBelongsToTheMenuEntry) {
    SetUpApplication();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral(VOSTRAL_APP_ID));
    EXPECT_EQ(QGuiApplication::applicationName(), QStringLiteral("Vostral"));
}

} // namespace
} // namespace vostral
