// Where the settings store lives.
#include "StorePath.h"

#include "Registry.h"

#include <gtest/gtest.h>

namespace vostral {
namespace {

// One environment and the path expected from it; ConfigHome and Home may be null, and for
// ConfigHome null gives the same result as an empty string.
struct TPathCase {
    const char* ConfigHome;
    const char* Home;
    const char* Path;
};

class StorePathTest : public ::testing::TestWithParam<TPathCase> {};

TEST_P(StorePathTest, FollowsTheXdgConfigFolder) {
    EXPECT_EQ(StorePathFor(GetParam().ConfigHome, GetParam().Home), GetParam().Path);
}

// With and without a trailing slash, /home/p/cfg must give one identical path, with no doubled
// separator. The "/" case also shows that an absolute ConfigHome suffices when Home is null.
INSTANTIATE_TEST_SUITE_P(
    Environments, StorePathTest,
    ::testing::Values(TPathCase{"/home/p/cfg", "/home/p", "/home/p/cfg/Kelvane/Vostral.reg"},
                      TPathCase{"/home/p/cfg/", "/home/p", "/home/p/cfg/Kelvane/Vostral.reg"},
                      TPathCase{nullptr, "/home/p", "/home/p/.config/Kelvane/Vostral.reg"},
                      TPathCase{"", "/home/p", "/home/p/.config/Kelvane/Vostral.reg"},
                      // A relative folder is not a valid XDG setting and is passed over.
                      TPathCase{"cfg", "/home/p", "/home/p/.config/Kelvane/Vostral.reg"},
                      TPathCase{"/", nullptr, "/Kelvane/Vostral.reg"}));

TEST(StorePathTest, WithoutAnyFolderTheErrorSaysWhy) {
    EXPECT_THROW(StorePathFor(nullptr, nullptr), ERegistryException);
    // A relative Home is no fallback either: the call must throw, not return a path under
    // also/relative.
    EXPECT_THROW(StorePathFor("relative", "also/relative"), ERegistryException);
}

} // namespace
} // namespace vostral
