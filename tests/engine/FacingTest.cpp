// Facings and grid directions turn by the same sum, within one turn either way; a piece looks
// along the grid direction of its move table's forward turned by its facing.
#include "Facing.h"
#include "MoveTable.h"

#include <gtest/gtest.h>

namespace vostral {
namespace {

struct TTurnCase {
    int From;
    int Steps;
    int To;
};

class FacingTurnTest : public ::testing::TestWithParam<TTurnCase> {};

TEST_P(FacingTurnTest, TurnsWithinOneTurn) {
    const TTurnCase c = GetParam();
    EXPECT_EQ(Turned(c.From, c.Steps), c.To);
}

INSTANTIATE_TEST_SUITE_P(
    Turns, FacingTurnTest,
    ::testing::Values(TTurnCase{fcUp, QuarterTurn, fcLeft}, TTurnCase{fcRight, QuarterTurn, fcUp},
                      TTurnCase{fcUp, -QuarterTurn, fcRight}, TTurnCase{fcLeft, -QuarterTurn, fcUp},
                      TTurnCase{fcDown, HalfTurn, fcUp}, TTurnCase{drDownRight, 1, drRight},
                      TTurnCase{drRight, -1, drDownRight},
                      TTurnCase{drUp, 3 * FullTurn + 1, drUpLeft}));

TEST(FacingTest, APieceLooksAlongItsFacing) {
    EXPECT_EQ(Turned(Forward, fcUp), drUp);
    EXPECT_EQ(Turned(Forward, fcLeft), drLeft);
    EXPECT_EQ(Turned(Forward, fcDown), drDown);
    EXPECT_EQ(Turned(Forward, fcRight), drRight);
}

// A draw of four gives each facing and each straight direction once, in turning order.
TEST(FacingTest, QuartersGiveTheFourFacingsAndStraightDirections) {
    EXPECT_EQ(FacingOfQuarter(0), fcUp);
    EXPECT_EQ(FacingOfQuarter(1), fcLeft);
    EXPECT_EQ(FacingOfQuarter(2), fcDown);
    EXPECT_EQ(FacingOfQuarter(3), fcRight);
    EXPECT_EQ(FacingOfQuarter(4), fcUp);
    EXPECT_EQ(DirectionOfQuarter(0), drRight);
    EXPECT_EQ(DirectionOfQuarter(1), drUp);
    EXPECT_EQ(DirectionOfQuarter(2), drLeft);
    EXPECT_EQ(DirectionOfQuarter(3), drDown);
}

TEST(FacingTest, OnlyTheFourFacingsAreFacings) {
    for (int value = -1; value <= FullTurn; ++value)
        EXPECT_EQ(IsFacing(value), value >= 0 && value < FullTurn && value % QuarterTurn == 0)
            << value;
}

} // namespace
} // namespace vostral
