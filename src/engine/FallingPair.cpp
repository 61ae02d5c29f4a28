// The falling pair: its entry, the keys that move and turn it, and the fall step with the
// lock delay and landing, which also carries the obstruction pieces of a drop.
#include "Game.h"
#include "Lesson.h"
#include "Saturating.h"
#include "VirtualKeys.h"

namespace vostral {

namespace {

// r from 0 to 19: a king 1 in 20, gold, silver, knight and lance 2 in 20 each, rook and
// bishop 1 in 20 each, and a pawn for the other 9.
TPieceType PieceTypeFor(int r) {
    return (r == 1 || r == 11 || r >= 13) ? ptPawn : static_cast<TPieceType>(r / 2);
}

} // namespace

void TGame::RollNextPiece(int i) {
    TChara& piece = *Nexts[i];
    piece.X = i + 1;
    piece.Y = 1;
    piece.Offset = 0;
    piece.Lock = 0;
    piece.Kind = Piece;
    piece.Remove = false;
    piece.Target = false;
    TRandom& dealer = Versus != nullptr ? PairRandom : Random;
    piece.Type = PieceTypeFor(dealer.Draw(20));
    piece.Dir = FacingOfQuarter(dealer.Draw(4));
}

void TGame::NextPair() {
    if (Cells[EntryColumn][EntryRow]->Kind != Empty ||
        Cells[EntryColumn + 1][EntryRow]->Kind != Empty) {
        // A lesson's board that fills up starts its step again.
        if (LessonStep != 0) {
            SetUpLessonStep(LessonStep);
            return;
        }
        if (Versus != nullptr) {
            EndMatchGame();
            Versus->ToppedOut();
        } else {
            GameOver();
        }
        return;
    }
    for (int i = 0; i < NextSlots; ++i) {
        SwapChara(Falling[i], Nexts[i]);
        Falling[i]->X = EntryColumn + i;
        Falling[i]->Y = EntryRow;
        RollNextPiece(i);
    }
    // The very first turn after the program starts finds the next pair still empty: the pair
    // just rolled waits for the next tick.
    if (Falling[0]->Kind == Piece) State = gsPairFalling;
}

void TGame::FormKeyDown(int key) {
    if (key == VirtualKey::Down || key == VirtualKey::Numpad2) FastDrop = true;
    if (State != gsPairFalling) return;

    TChara& a = *Falling[0];
    TChara& b = *Falling[1];
    // Side moves test both halves against the grid only; the partner is not in it.
    const auto slide = [&](int dir, int dx) {
        if (a.Neighbor(dir)->Kind != Empty || b.Neighbor(dir)->Kind != Empty) return;
        a.X += dx;
        b.X += dx;
        a.Lock = 0;
        b.Lock = 0;
        LessonSeen |= leMoved;
        ++BoardChanges;
    };
    switch (key) {
    case VirtualKey::Left:
    case VirtualKey::Numpad4:
        slide(drLeft, -1);
        break;
    case VirtualKey::Right:
    case VirtualKey::Numpad6:
        slide(drRight, +1);
        break;
    case VirtualKey::Up:
    case VirtualKey::Z:
    case VirtualKey::Numpad5:
        RotatePair(+QuarterTurn);
        break;
    case VirtualKey::X:
    case VirtualKey::Numpad8:
        RotatePair(-QuarterTurn);
        break;
    case VirtualKey::InstantDrop:
        // A pause holds the board as it is: the pair may be moved, but lands only in play.
        if (Timer.Enabled) DropPairAtOnce();
        break;
    default:
        break;
    }
}

void TGame::FormKeyUp(int key) {
    if (key == VirtualKey::Down || key == VirtualKey::Numpad2) FastDrop = false;
}

void TGame::RotatePair(int delta) {
    TChara& a = *Falling[0];
    TChara& b = *Falling[1];

    TDirection side = drDown; // where B lies as seen from A
    if (a.X < b.X)
        side = drRight;
    else if (a.Y > b.Y)
        side = drUp;
    else if (a.X > b.X)
        side = drLeft;
    const TDirection turned = Turned(side, delta);

    const TChara* target = a.Neighbor(turned);
    if (target->Kind == Empty) {
        b.X = target->X;
        b.Y = target->Y;
    } else if (turned == drRight || turned == drLeft) {
        // Kick: A steps away from the blocked side and B takes A's former cell.
        const TDirection away = Turned(turned, HalfTurn);
        if (a.Neighbor(away)->Kind != Empty) return;
        b.X = a.X;
        b.Y = a.Y;
        a.X += away == drRight ? 1 : -1;
    } else {
        return; // no vertical kick
    }
    a.Dir = Turned(a.Dir, delta);
    b.Dir = Turned(b.Dir, delta);
    a.Lock = 0;
    b.Lock = 0;
    LessonSeen |= leTurned;
    ++BoardChanges;
}

void TGame::DropPairAtOnce() {
    // The lower half of an upright pair goes first, so that the upper one lands on it; each half
    // falls down its own column to the first cell taken below it.
    const int lowerFirst = Falling[1]->Y > Falling[0]->Y ? 1 : 0;
    for (const int i : {lowerFirst, 1 - lowerFirst}) {
        TChara& p = *Falling[i];
        while (p.Neighbor(drDown)->Kind == Empty)
            ++p.Y;
        p.Offset = 0;
        p.Lock = 0;
        Run.PiecesPlaced = SaturatingAdd(Run.PiecesPlaced, 1);
        FixChara(i);
    }
    // As when a half lands in the fall: the landing sound and the captures come with the next
    // fall step, which finds nothing falling any more.
    State = gsPairReleased;
    ++BoardChanges;
}

void TGame::FallCharas(int step) {
    TChara& a = *Falling[0];
    TChara& b = *Falling[1];

    // The upper half of an upright pair rests with its lower half: the cell below it is its
    // partner's, which the grid shows as empty.
    int support = -1;
    if (a.X == b.X) {
        if (a.Y == b.Y - 1 && b.Neighbor(drDown)->Kind != Empty)
            support = 0;
        else if (b.Y == a.Y - 1 && a.Neighbor(drDown)->Kind != Empty)
            support = 1;
    }

    bool any = false;
    for (int i = 0; i < FallingSlots; ++i) {
        TChara& p = *Falling[i];
        if (p.Kind == Empty) continue;
        any = true;
        if (p.Offset < -step) {
            p.Offset += step;
            p.Lock = 0;
        } else if (p.Neighbor(drDown)->Kind == Empty && i != support) {
            p.Offset += step; // on into the cell below
            p.Lock = 0;
        } else if (State == gsPairFalling && p.Lock < LockDelay) {
            p.Lock = SaturatingAdd(p.Lock, step);
        } else {
            p.Offset = 0;
            if (State == gsPairFalling) State = gsPairReleased;
            if (p.Kind == Piece) Run.PiecesPlaced = SaturatingAdd(Run.PiecesPlaced, 1);
            FixChara(i);
        }
    }
    if (!any) {
        // Everything landed in an earlier call: resolve promotion and captures next.
        Host.PlaySound(TSound::Ochi);
        ChainRate = 1;
        ChainSteps = 0;
        State = gsPromotion;
        return;
    }
    // During the lock delay both halves are held exactly in their cells.
    if (State == gsPairFalling && (a.Lock > 0 || b.Lock > 0)) {
        a.Offset = 0;
        b.Offset = 0;
        return;
    }
    // A piece moves at most one cell per call; the rest of the step is dropped.
    for (TChara* p : Falling) {
        if (p->Offset > 0) {
            p->Y += 1;
            p->Offset -= CellPitch;
            if (p->Offset > 0) p->Offset = 0;
        }
    }
}

} // namespace vostral
