// Short texts built without touching the heap: the display contents and the messages of a
// game are formatted into fixed buffers, so that nothing is allocated while a game runs.
#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vostral {

template <std::size_t Capacity>
class TFixedText {
public:
    TFixedText() = default;
    explicit TFixedText(std::string_view text) { *this << text; }

    // Text beyond the capacity is cut off; the buffers are sized so that it never happens.
    TFixedText& operator<<(std::string_view text) {
        const std::size_t n = std::min(text.size(), Capacity - Length);
        std::copy_n(text.data(), n, Buffer.data() + Length);
        Length += n;
        return *this;
    }

    TFixedText& operator<<(std::int64_t number) {
        const auto [end, error] =
            std::to_chars(Buffer.data() + Length, Buffer.data() + Capacity, number);
        if (error == std::errc{}) Length = static_cast<std::size_t>(end - Buffer.data());
        return *this;
    }

    void Clear() { Length = 0; }
    std::string_view View() const { return {Buffer.data(), Length}; }
    bool operator==(std::string_view other) const { return View() == other; }

private:
    std::array<char, Capacity> Buffer{};
    std::size_t Length = 0;
};

using TMessageText = TFixedText<256>;

} // namespace vostral
