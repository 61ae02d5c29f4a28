// Text from outside the game, such as a name in a replay file or in a store, shown where one
// line is meant: a window's title, a line of the panel, an item of a list. A NUL would cut the
// text short there, and a line break would push what follows onto a line of its own.
#pragma once

#include <string>
#include <string_view>

namespace vostral {

// The UTF-8 text with every control character (C0, DEL, C1 such as NEL) and every line or
// paragraph separator (U+2028, U+2029) made a space; everything else stays as it is, bytes
// that are not UTF-8 included (the front end shows those as it shows any such byte).
std::string OneLine(std::string_view text);

} // namespace vostral
