// Little-endian integers and doubles in a byte buffer, written and read byte by byte so that
// the stored layout never depends on the machine's own byte order or alignment.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace vostral {

inline void PutUint32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline std::uint32_t GetUint32(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{bytes[at + i]} << (8 * i);
    return value;
}

inline void PutInt32(std::span<std::uint8_t> bytes, std::size_t at, std::int32_t value) {
    PutUint32(bytes, at, static_cast<std::uint32_t>(value));
}

inline std::int32_t GetInt32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::int32_t>(GetUint32(bytes, at));
}

// A double's IEEE 754 bits, copied with memcpy: the browser edition's C++ library has no
// std::bit_cast.
inline std::uint64_t DoubleBits(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// A double as its IEEE 754 bits, so that every value, NaNs included, comes back unchanged.
inline void PutDouble(std::span<std::uint8_t> bytes, std::size_t at, double value) {
    const std::uint64_t bits = DoubleBits(value);
    for (std::size_t i = 0; i < 8; ++i)
        bytes[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

inline double GetDouble(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint64_t bits = 0;
    for (std::size_t i = 0; i < 8; ++i)
        bits |= std::uint64_t{bytes[at + i]} << (8 * i);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

} // namespace vostral
