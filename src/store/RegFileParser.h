// Reads a store file in the registry editor's export format,
/*
    Windows Registry Editor Version 5.00

    [HKEY_CURRENT_USER\Software\Kelvane\Vostral\Picture]
    "Main"="Shogi.bmp"

    [HKEY_CURRENT_USER\Software\Kelvane\Vostral\Form]
    "Left"=dword:00000126

    [HKEY_CURRENT_USER\Software\Kelvane\Vostral]
    "Score"=hex:01,00,00,00,10,27,00,00,28,23,00,00,40,1f,00,00,58,1b,00,00,70,17,\
      00,00,88,13,...
*/
// in UTF-16LE with a byte-order mark (as the registry editor writes it) or in UTF-8 with or
// without one, lines ending in CR LF or LF. Strings escape "\\" and "\""; hex data continues
// over lines ending in a backslash; "hex(N):" gives the data of any other registry type; ";"
// starts a comment line. "[-KEY]" and "NAME"=- remove a key or a value, as an import would.
#pragma once

#include "RegDocument.h"

#include <string>
#include <string_view>

namespace vostral {

inline constexpr std::string_view RegFileHeader = "Windows Registry Editor Version 5.00";

// Parses the file's bytes; an empty file holds nothing. Raises ERegistryException naming
// fileName and the line where the text goes wrong.
TRegDocument ParseRegFile(std::string_view bytes, std::string_view fileName);

} // namespace vostral
