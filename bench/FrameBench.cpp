// One whole frame of the window (DrawBoard: compose the board with its pieces from the pictures
// of the scale that fits, scale it to the board's size, draw the preview), at the normal size,
// between the scales (400), at twice the size (632) and beyond the largest (1000), on a
// crowded board with a pair falling, without and with the board's notes over it, and at the
// normal size in the high-contrast highlights, whose marks take several rectangles each, and with
// every assist drawn. Runs on Qt's offscreen platform, in the game's folder (for its pictures)
// and with a configuration folder of its own (the player's settings are left alone).
#include "GameProbe.h"
#include "ImageView.h"
#include "MainForm.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <functional>

#include <benchmark/benchmark.h>

namespace vostral {
namespace {

void CrowdTheBoard(TGame& game) {
    int n = 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 3; y <= 9; ++y, ++n) {
            TGame::TChara& piece = game.PutPiece(
                x, y, static_cast<TPieceType>(n % (ptObstruction + 1)), FacingOfQuarter(n));
            piece.Taken = n % 7 == 0;
            piece.Target = n % 5 == 0;
        }
    }
    for (int i = 0; i < 2; ++i) {
        TGame::TChara& falling = *test::Probe(game).Falling()[i];
        falling.SetPiece(i == 0 ? ptRook : ptBishop, fcUp);
        falling.X = 5 + i;
        falling.Y = 1;
        falling.Offset = -17;
    }
}

// Draws the crowded board side pixels a side in the highlights given, after setUp.
void DrawBoard(benchmark::State& state, int side, const frame::THighlightSet& highlights,
               const std::function<void(TGame&)>& setUp = {}) {
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    TfmMain form;
    if (setUp) setUp(form.Game);
    CrowdTheBoard(form.Game);
    form.Host.Highlights = &highlights;
    form.Board->resize(side, side);
    for (auto _ : state) {
        form.Host.DrawBoard();
        benchmark::DoNotOptimize(form.Host.bmpView.constBits());
    }
    state.SetLabel(std::to_string(side) + " x " + std::to_string(side));
}

void DrawBoardAtSize(benchmark::State& state) {
    DrawBoard(state, static_cast<int>(state.range(0)), frame::PlainHighlights);
}
BENCHMARK(DrawBoardAtSize)->Arg(316)->Arg(400)->Arg(632)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same frame with notes over it: a stage played, paused (its band and the pause's veil and
// words, in the window's font).
void DrawBoardWithNotes(benchmark::State& state) {
    DrawBoard(state, static_cast<int>(state.range(0)), frame::PlainHighlights, [](TGame& game) {
        game.Command(TCommand::Stage, 1);
        game.Command(TCommand::Start);
        game.Command(TCommand::Pause);
    });
}
BENCHMARK(DrawBoardWithNotes)->Arg(316)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The same frame with every assist drawn: the pair under the player's control, each half's
// landing cell outlined, the cells it reaches from there ticked, its promotion lines.
void DrawBoardWithAssists(benchmark::State& state) {
    DrawBoard(state, static_cast<int>(state.range(0)), frame::PlainHighlights, [](TGame& game) {
        test::Probe(game).State() = gsPairFalling;
        game.Command(TCommand::Assists, static_cast<int>(AllAssists));
    });
}
BENCHMARK(DrawBoardWithAssists)->Arg(316)->Arg(1000)->Unit(benchmark::kMicrosecond);

void DrawBoardInHighContrast(benchmark::State& state) {
    DrawBoard(state, frame::FrameSide, frame::HighContrastHighlights);
}
BENCHMARK(DrawBoardInHighContrast)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vostral

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!QDir::setCurrent(QStringLiteral(VOSTRAL_GAME_DIR))) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
