// Where the settings store lives: $XDG_CONFIG_HOME/Kelvane/Vostral.reg, or
// ~/.config/Kelvane/Vostral.reg when XDG_CONFIG_HOME is unset, empty or not absolute.
#pragma once

#include <string>

namespace vostral {

// The path from the two environment values (either may be null). Raises ERegistryException
// if neither gives an absolute folder.
std::string StorePathFor(const char* xdgConfigHome, const char* home);

// The path for the user running the game, from the environment, or from the user database
// when HOME is unset.
std::string DefaultStorePath();

} // namespace vostral
