/*
 * Compares the about text whole: its version comes from the build's macro, its year is written
 * out.
 */
#include "About.h"

#include <gtest/gtest.h>

namespace vostral {
namespace {

TEST(AboutTest, NamesTheGameWithTheVersionOfThisBuildAndItsCopyright) {
    EXPECT_EQ(AboutText().toStdString(), "Vostral バージョン " VOSTRAL_PROJECT_VERSION
                                         "\nCopyright (C) 2026 the Vostral developers");
}

} // namespace
} // namespace vostral
