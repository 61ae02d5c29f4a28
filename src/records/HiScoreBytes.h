// The stored form of the high-score record: 724 bytes without gaps or header, little-endian
// signed 32-bit integers and IEEE 754 doubles, in the order MaxStage, Point, Date, Time, Name.
// A player's record moves between this game and the registry in exactly this form.
#pragma once

#include "HiScore.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace vostral {

inline constexpr std::size_t HiScoreBytes = 724;
using THiScoreImage = std::array<std::uint8_t, HiScoreBytes>;

// Where each field of table m, row r starts in the stored form.
namespace HiScoreLayout {
inline constexpr std::size_t MaxStage = 0;
constexpr std::size_t PointAt(int m, int r) {
    return static_cast<std::size_t>(4 + 40 * m + 4 * r);
}
constexpr std::size_t DateAt(int m, int r) {
    return static_cast<std::size_t>(84 + 80 * m + 8 * r);
}
constexpr std::size_t TimeAt(int m, int r) {
    return static_cast<std::size_t>(244 + 40 * m + 4 * r);
}
constexpr std::size_t NameAt(int m, int r) {
    return static_cast<std::size_t>(324 + 200 * m + 20 * r);
}
} // namespace HiScoreLayout

static_assert(HiScoreLayout::NameAt(THiScore::Tables - 1, THiScore::Rows - 1) +
                  THiScore::NameBytes ==
              HiScoreBytes);

THiScoreImage EncodeHiScore(const THiScore& record);
THiScore DecodeHiScore(const THiScoreImage& image);

} // namespace vostral
