// The obstruction gauge holds 0 to 100 whatever is written to it, and fills from the bottom.
#include "Gauge.h"

#include <gtest/gtest.h>

namespace vostral {
namespace {

TEST(GaugeTest, ClampsEveryValueToZeroToHundred) {
    TGaugeBar gauge;
    const std::pair<int, int> cases[] = {{50, 50}, {101, 100}, {100, 100}, {-1, 0},
                                         {0, 0},   {250, 100}, {1, 1}};
    for (const auto& [written, held] : cases) {
        gauge.SetProgress(written);
        EXPECT_EQ(gauge.Progress(), held) << "written " << written;
    }
}

TEST(GaugeTest, FillsItsInsideInProportion) {
    TGaugeBar gauge;
    gauge.resize(17, 202); // 200 pixels inside the frame
    gauge.SetProgress(0);
    EXPECT_EQ(gauge.FilledHeight(), 0);
    gauge.SetProgress(25);
    EXPECT_EQ(gauge.FilledHeight(), 50);
    gauge.SetProgress(100);
    EXPECT_EQ(gauge.FilledHeight(), 200);
}

} // namespace
} // namespace vostral
