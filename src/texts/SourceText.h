// A text of the game as it is written in the sources (the Japanese original) with the context
// that the translations file it under; the pair is how every catalogue finds its translation.
#pragma once

#include "TranslateMark.h"

#include <string_view>

namespace vostral {

struct TSourceText {
    const char* Context;
    const char* Source;
};

// The contexts the texts are filed under, as the translation files name them.
namespace context {
inline constexpr const char* Menu = "Menu";
inline constexpr const char* Panel = "Panel";
inline constexpr const char* Touch = "Touch";
inline constexpr const char* Message = "Message";
inline constexpr const char* Dialog = "Dialog";
inline constexpr const char* Page = "Page";
inline constexpr const char* Watch = "Watch";
inline constexpr const char* Error = "Error";
inline constexpr const char* Lesson = "Lesson";
} // namespace context

} // namespace vostral
