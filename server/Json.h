// The little JSON the server writes: strings quoted and escaped, and its error bodies.
#pragma once

#include <string>
#include <string_view>

namespace vostral::server {

// text as a JSON string, quotes included; bytes that are not UTF-8 are left to the caller
// (every name was checked when it was chosen).
std::string JsonString(std::string_view text);
// {"error":{"code":CODE,"message":MESSAGE}}
std::string JsonError(std::string_view code, std::string_view message);

} // namespace vostral::server
