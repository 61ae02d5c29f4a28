// A name from outside the game shown on one line: whatever would cut it short or break the
// line becomes a space, and nothing else changes.
#include "OneLine.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vostral {
namespace {

TEST(OneLineTest, ControlsAndLineBreaksBecomeSpacesAndTheRestStays) {
    using namespace std::string_view_literals;
    const struct {
        std::string_view Text;
        std::string_view Expected;
    } cases[] = {
        {"", ""},
        {"見る人 Zoë", "見る人 Zoë"},
        {"A\0B"sv, "A B"},
        {"A\nB\r\nC", "A B  C"},
        {"\tA\x1b[2J\x7f", " A [2J "},
        {"A\u0085B\u009fC\u00a0D", "A B C\u00a0D"}, // NEL and C1 go, a no-break space stays
        {"A\u2028B\u2029C\u2027D", "A B C\u2027D"}, // the two separators, not their neighbour
        {"\xc2", "\xc2"},                           // a cut sequence stays as it came
        {"\xe2\x80", "\xe2\x80"},
        {"\xff\xfe", "\xff\xfe"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OneLine(c.Text), std::string(c.Expected)) << c.Text;
}

} // namespace
} // namespace vostral
