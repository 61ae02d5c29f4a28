// A request target's path and its query's parameters, percent-decoded.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vostral::server {

struct TTarget {
    std::string Path;
    std::string Query; // after the '?', still encoded
};
TTarget SplitTarget(std::string_view target);

// Text with its %XX decoded (and '+' a space in a query's value); none if an escape is broken.
enum class TPlus { Space, Plus };
std::optional<std::string> PercentDecoded(std::string_view text, TPlus plus);

// The decoded value of name in query; none if it is not there or not properly encoded.
std::optional<std::string> QueryValue(std::string_view query, std::string_view name);

} // namespace vostral::server
