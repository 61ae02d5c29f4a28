// A text of the window plan (a caption, an object name) as Qt's string: the plan keeps its
// texts as UTF-8 views, free of any toolkit.
#pragma once

#include <QString>

#include <string_view>

namespace vostral {

inline QString PlanText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace vostral
