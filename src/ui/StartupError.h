// Errors that keep the game from starting (a piece picture that cannot be read, settings that
// cannot be read): shown in a critical message box and on standard error.
#pragma once

#include <string_view>

namespace vostral {

void ShowStartupError(std::string_view message);

} // namespace vostral
