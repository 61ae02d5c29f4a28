/*
 * Builds the store's path from environment values, trying one absolute folder and then the other,
 * with the user database standing in for a HOME that is not absolute.
 */
#include "StorePath.h"

#include "Registry.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace vostral {

namespace {

bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

} // namespace

std::string StorePathFor(const char* xdgConfigHome, const char* home) {
    std::string folder;
    if (IsAbsolute(xdgConfigHome))
        folder = xdgConfigHome;
    else if (IsAbsolute(home))
        folder = std::string(home) + "/.config";
    else
        throw ERegistryException(
            "cannot find the settings folder: neither XDG_CONFIG_HOME nor HOME is an absolute "
            "path");
    // With the trailing slashes gone, "/" becomes empty and gives "/Kelvane/Vostral.reg" rather
    // than a doubled slash.
    while (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    return folder + "/Kelvane/Vostral.reg";
}

std::string DefaultStorePath() {
    const char* home = std::getenv("HOME");
    std::string userHome;
    if (!IsAbsolute(home)) {
        passwd entry{};
        passwd* found = nullptr;
        std::vector<char> buffer(16384);
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
            IsAbsolute(found->pw_dir)) {
            // pw_dir points into buffer, which ends with this block; the copy in userHome lives
            // until StorePathFor has read it.
            userHome = found->pw_dir;
            home = userHome.c_str();
        }
    }
    return StorePathFor(std::getenv("XDG_CONFIG_HOME"), home);
}

} // namespace vostral
