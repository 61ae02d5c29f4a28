// Writes a store file the way the registry editor exports keys, in UTF-8: the header, then
// every key as a line in brackets followed by its values and a blank line. Strings stand in
// quotes, 32-bit integers as dword:, binary data as hex: in lines of at most 80 characters
// continued with a backslash; any other value, and a string that a quoted line cannot carry,
// as hex(TYPE): with its raw data.
#pragma once

#include "RegDocument.h"

#include <string>

namespace vostral {

std::string FormatRegFile(const TRegDocument& document);

} // namespace vostral
