// A player's secret: 32 bytes from the kernel's random source, given to the player once as
// hexadecimal; the server keeps only its SHA-256, so its tables hold nothing that would let
// anyone write as the player.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vostral::server {

using TDigest = std::array<std::uint8_t, 32>;

// A new token: 64 hexadecimal digits.
std::string NewToken();
TDigest Sha256(std::span<const std::uint8_t> bytes);
TDigest TokenHash(std::string_view token);
std::string Hex(std::span<const std::uint8_t> bytes);
// The token of an "Authorization: Bearer TOKEN" header's value; none if it is not one.
std::optional<std::string_view> BearerToken(std::string_view header);

} // namespace vostral::server
