// Trying a placement of a pair: the pair dropped onto a copy of a board and everything that
// follows played by the game's own rules (the promotion pass, the capture scan and the removal
// step of TGame, on a game of its own that no one sees), to learn the chain it gives and the
// board it leaves. The computer player (Computer.h) searches with it; nothing is allocated.
#pragma once

#include "Game.h"
#include "GameView.h"

#include <array>
#include <cstdint>

namespace vostral {

// What a board holds at rest: rows 0 (the hidden row) to 9 of columns 1 to 9.
struct TBoardCell {
    TGame::TKind Kind = TGame::Empty;
    TPieceType Type = ptKing;
    TFacing Dir = fcUp;
};
struct TBoard {
    static constexpr int Columns = TGame::LastColumn - TGame::FirstColumn + 1;
    static constexpr int Rows = TGame::BottomRow - TGame::EntryRow + 1;
    std::array<std::array<TBoardCell, Rows>, Columns> Cells{};
    TBoardCell& At(int x, int y) {
        return Cells[static_cast<std::size_t>(x - TGame::FirstColumn)][static_cast<std::size_t>(y)];
    }
    const TBoardCell& At(int x, int y) const {
        return Cells[static_cast<std::size_t>(x - TGame::FirstColumn)][static_cast<std::size_t>(y)];
    }
    // The grid's pieces at rest, the falling ones left out.
    static TBoard Of(const TGameView& view);
};

struct TPairPiece {
    TPieceType Type = ptPawn;
    TFacing Dir = fcUp;
};

// Where a pair comes to rest: the side its second half lies on, seen from the first (right,
// up, left or down), and the first half's column.
struct TPlacement {
    TDirection Side = drRight;
    int Column = TGame::EntryColumn;
    bool operator==(const TPlacement&) const = default;
};

struct TTrialResult {
    bool Fits = false; // the pair can come to rest there from the entry
    int Steps = 0;     // removal steps of the chain it sets off
    std::int32_t Points = 0;
    bool Lost = false; // the board left has an entry cell taken: the next pair cannot enter
};

class TPlacementTrial {
public:
    TPlacementTrial() : Scratch(Host) {}
    TPlacementTrial(const TPlacementTrial&) = delete;
    TPlacementTrial& operator=(const TPlacementTrial&) = delete;

    // The pair (first, second) dropped onto before at the placement, with the facings it has
    // there; after gets the board when everything has come to rest.
    TTrialResult Try(const TBoard& before, TPairPiece first, TPairPiece second,
                     TPlacement placement, TBoard& after);

private:
    class TSilentHost final : public TGameHost {
    public:
        TWallClock WallClock() override { return {}; }
        std::int64_t MonotonicMs() override { return 0; }
        void DrawBoard() override {}
        void ShowMessage(const TMessage&) override {}
        std::string EnterName(const TMessage&) override { return {}; }
        void PlaySound(TSound) override {}
        void KeepMusicAlive() override {}
        void StopMusic() override {}
        void PauseResumeMusic() override {}
        void HiScoreChanged(THiScore&) override {}
    };
    TSilentHost Host;
    TGame Scratch;
};

} // namespace vostral
