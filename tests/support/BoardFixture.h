// A new game's empty board, with a helper that puts pieces on it as a stage layout
// would: the common ground of the tests of moves, captures and their resolution.
#pragma once

#include "FakeHost.h"
#include "Game.h"

#include <gtest/gtest.h>

namespace vostral::test {

class TBoardFixture : public ::testing::Test {
protected:
    // Types and facings are numbers here, so that tables of cases can list them; 12 and 13 are
    // obstruction pieces.
    TGame::TChara* Place(int x, int y, int type, int dir) {
        return &Game.PutPiece(x, y, static_cast<TPieceType>(type), static_cast<TFacing>(dir));
    }

    TFakeHost Host;
    TGame Game{Host};
};

} // namespace vostral::test
