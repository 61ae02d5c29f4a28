/*
 * Writes the state of a game as lines of text, reading it through a const reference. The next
 * pair, the falling slots and the board rows go through WritePiece, so a piece reads the same in
 * all three. Practice, lesson, ending and falling lines appear only when they apply, so a line is
 * known by its first word, not its position.
 */
#include "Snapshot.h"

#include "CaptionPlan.h"

namespace vostral::sim {

namespace {

char FacingLetter(TFacing facing) {
    switch (facing) {
    case fcUp:
        return 'u';
    case fcLeft:
        return 'l';
    case fcDown:
        return 'd';
    case fcRight:
        return 'r';
    default:
        return '?';
    }
}

} // namespace

void WritePiece(std::ostream& out, const TGame::TChara& piece) {
    if (piece.Kind == TGame::Empty) {
        out << '.';
        return;
    }
    out << piece.Type << FacingLetter(piece.Dir);
    // The markers keep this order and can combine: a left-facing piece that is both target and
    // taken ends in "l*x".
    if (piece.Target) out << '*';
    if (piece.Taken) out << 'x';
    if (piece.Taker) out << 'o';
}

void WriteLanding(std::ostream& out, const TGame& game) {
    const TGameView view = game.View();
    out << "assists " << view.Assists() << (view.RunAssisted() ? " assisted" : "") << '\n';
    for (int half = 0; half < 2; ++half) {
        const std::optional<TGame::TLanding> landing = view.Landing(half);
        // A half without a landing gives no line, so the half's number in the line tells which one
        // is meant.
        if (!landing) continue;
        out << "landing " << half << ' ' << landing->X << ' ' << landing->Y << ' ' << landing->Type
            << FacingLetter(landing->Dir) << " reach";
        const TGame::TReachedCells reach = view.Reach(half);
        // Count bounds the cells in use; later entries of the array are not read.
        for (int i = 0; i < reach.Count; ++i) {
            const TGame::TReachedCell& cell = reach.Cells[static_cast<std::size_t>(i)];
            out << ' ' << cell.X << ',' << cell.Y << (cell.Captures ? "x" : "");
        }
        out << '\n';
    }
}

void WriteSnapshot(std::ostream& out, const TGame& game) {
    const TGameView view = game.View();
    const TGameFigures figures = game.Figures();
    // The braces make the state print as a number and refuse a type whose values int might not
    // hold.
    out << "state " << int{view.State()} << " level " << figures.Level << " point " << figures.Point
        << " gauge " << view.Gauge() << " chain " << figures.ChainRate << " time "
        << figures.PlayTime << " timer " << (view.Timer().Enabled ? "on " : "off ")
        << view.Timer().Interval << '\n';

    out << "stages ";
    // Checked tags run together while visible ones are parted by commas: tags 0 and 2 give "02"
    // here and "0,2" after "items".
    for (int tag = 0; tag < TGame::StageItems; ++tag)
        if (view.StageItem(tag).Checked) out << tag;
    out << " items ";
    const char* separator = "";
    for (int tag = 0; tag < TGame::StageItems; ++tag) {
        if (!view.StageItem(tag).Visible) continue;
        out << separator << tag;
        separator = ",";
    }
    out << '\n';

    if (view.Practice()) out << "practice\n";
    if (view.LessonStep() != 0) {
        out << "lesson " << view.LessonStep() << '\n';
        // Doubles as the flag for a cell found: the first cell prints the word and empties it.
        // Cells 2,5 and 3,5 give "reach 2,5 3,5"; with no cell the word is still there after the
        // loops, and no line feed is written.
        const char* reach = "reach";
        for (int y = TGame::TopRow; y <= TGame::BottomRow; ++y)
            for (int x = TGame::FirstColumn; x <= TGame::LastColumn; ++x)
                if (view.LessonReaches(x, y)) {
                    out << reach << ' ' << x << ',' << y;
                    reach = "";
                }
        if (*reach == '\0') out << '\n';
    }
    if (view.CreditsShown()) out << "ending " << view.CreditsTop() << '\n';

    out << "next ";
    WritePiece(out, view.Next(0));
    out << ' ';
    WritePiece(out, view.Next(1));
    out << '\n';

    for (int slot = 0; slot < TGame::FallingSlots; ++slot) {
        const TGame::TChara& piece = view.Falling(slot);
        if (piece.Kind == TGame::Empty) continue;
        out << "falling " << slot << ' ' << piece.X << ' ' << piece.Y << ' ' << piece.Offset << ' '
            << piece.Lock << ' ';
        WritePiece(out, piece);
        out << '\n';
    }

    for (int y = TGame::EntryRow; y <= TGame::BottomRow; ++y) {
        out << "row " << y;
        for (int x = TGame::FirstColumn; x <= TGame::LastColumn; ++x) {
            out << ' ';
            WritePiece(out, view.Cell(x, y));
        }
        out << '\n';
    }
}

void WriteCaption(std::ostream& out, const TGame& game, const TTranslator& translation) {
    const frame::TBoardCaption caption = frame::BoardCaption(game.View(), false, false);
    switch (caption.Place) {
    // Returns early, so the text after the switch is written only for a caption that has a place.
    case frame::TCaptionPlace::None:
        out << "caption none\n";
        return;
    case frame::TCaptionPlace::LessonBand:
        out << "caption lesson | ";
        break;
    case frame::TCaptionPlace::Prompt:
        out << "caption prompt | ";
        break;
    }
    out << translation.Translate(caption.Text) << '\n';
}

void WriteCredits(std::ostream& out, const TGame& game) {
    for (int i = 0; i < TGame::EndingLines; ++i) {
        out << "credit " << i + 1;
        const std::string_view text = game.View().CreditLine(i);
        // An empty credit line keeps its number but gets no trailing blank.
        if (!text.empty()) out << ' ' << text;
        out << '\n';
    }
}

} // namespace vostral::sim
