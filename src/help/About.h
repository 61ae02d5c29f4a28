// The text of the version box ("バージョン情報"): the game's name and version, and its
// copyright.
#pragma once

#include <QString>

namespace vostral {

QString AboutText();

} // namespace vostral
