// The help page of each language, a path under the game's folder on the desktop and under the
// site in the browser: the window and the page open the one of the language they show.
#pragma once

#include "Language.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace vostral::frame {

// By TLanguage: Japanese, English.
inline constexpr std::array<std::string_view, 2> HelpPages{"Help/index.html", "Help/en.html"};

constexpr std::string_view HelpPageFor(TLanguage language) {
    return HelpPages[static_cast<std::size_t>(language)];
}

} // namespace vostral::frame
