// A player's world name: UTF-8 of any script, as long as a table row can show it in full
// (THiScore::FullNameBytes - 1 bytes), with no control characters and no characters of markup,
// so that no page that shows it can be made to read it as anything but a name. Case is folded
// by the database's unique index; this only says whether the text is a name at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vostral::server {

// Why text is no name, or none if it is one (after trimming spaces at both ends).
std::optional<std::string> NameProblem(std::string_view name);
std::string TrimmedName(std::string_view name);

} // namespace vostral::server
