/*
 * Composes the game's frame and its next pair in memory, one pixel buffer for each, from a
 * ready-made board and sprites cut from a sheet. UsePictures sets the scale and builds the board
 * and the sprites, which later frames only read. ComposeFrame and ComposeNext then walk the places
 * the frame plan gives and pass each piece to Draw. The plan's coordinates are multiplied by the
 * scale just before pixels are written, and what falls outside a surface is clipped.
 */
#include "Compositor.h"

#include "AssistPlan.h"

#include <algorithm>

namespace vostral::web {

namespace {

// Fills the part of rect, in the plan's pixels, that lies in a surface width device pixels
// wide, at scale device pixels to a pixel of the plan.
void Fill(std::span<TPixel> target, int width, const frame::TRect& rect, int scale, TPixel colour) {
    // The surface carries no height of its own, so it follows from the span's size; width must not
    // be zero.
    const int height = static_cast<int>(target.size()) / width;
    // Both edges are scaled before clipping, so a part outside is cut off and not shifted in: at
    // scale 2, Left -3 and Width 5 give columns 0 to 3.
    const int left = std::max(rect.Left * scale, 0);
    const int top = std::max(rect.Top * scale, 0);
    const int right = std::min((rect.Left + rect.Width) * scale, width);
    const int bottom = std::min((rect.Top + rect.Height) * scale, height);
    for (int y = top; y < bottom; ++y)
        std::fill_n(target.begin() + y * width + left, std::max(0, right - left), colour);
}

} // namespace

// All checks come before the first assignment, so a refused sheet leaves the former pictures in
// use. Resizing may move the buffers: pointers got earlier from Frame and Next must be fetched
// again, and both surfaces need composing anew before they are shown.
bool TCompositor::UsePictures(const TPicture& sheet, const TPicture& board, int scale) {
    if (scale < 1 || scale > frame::LargestPictureScale ||
        sheet.Width != frame::SheetWidth * scale || sheet.Height != frame::SheetHeight * scale ||
        sheet.Pixels.size() < static_cast<std::size_t>(sheet.Width * sheet.Height))
        return false;
    // MakeBoard and CutSheet read the scale from this member, so it is set before either runs.
    PictureScale = scale;
    const int side = frame::FrameSide * scale;
    Board.resize(static_cast<std::size_t>(side * side));
    Work.resize(Board.size());
    NextPair.resize(static_cast<std::size_t>(frame::NextWidth * scale * frame::NextHeight * scale));
    MakeBoard(board);
    CutSheet(sheet);
    return true;
}

void TCompositor::MakeBoard(const TPicture& picture) {
    const int side = frame::FrameSide * PictureScale;
    const std::span<const TPixel> pixels = picture.Pixels;
    const int width = picture.Width;
    const int height = picture.Height;
    // A picture with fewer pixels than its width and height claim is treated like a missing one,
    // which keeps the copy below within its span.
    if (width > 0 && height > 0 && pixels.size() >= static_cast<std::size_t>(width * height)) {
        // Each copy lands at its place at its own size, clipped to the frame; the board shows
        // white where no copy reaches, as a fresh desktop surface does.
        std::fill(Board.begin(), Board.end(), 0xFFFFFFFFu);
        frame::ForEachBoardTile([&](int tileLeft, int tileTop) {
            const int left = tileLeft * PictureScale;
            const int top = tileTop * PictureScale;
            for (int y = 0; y < height && top + y < side; ++y)
                for (int x = 0; x < width && left + x < side; ++x)
                    Board[static_cast<std::size_t>((top + y) * side + left + x)] =
                        pixels[static_cast<std::size_t>(y * width + x)] | 0xFF000000u;
        });
        return;
    }
    std::fill(Board.begin(), Board.end(), Opaque(frame::PlainBoardColour));
    const TPixel grid = Opaque(frame::PlainGridColour);
    frame::ForEachGridLine([&](int v) {
        // A grid line is one plan pixel thick and grows with the scale: at scale 2, the line at 10
        // covers columns 20 and 21.
        Fill(Board, side, {v, 0, 1, frame::FrameSide}, PictureScale, grid);
        Fill(Board, side, {0, v, frame::FrameSide, 1}, PictureScale, grid);
    });
}

void TCompositor::CutSheet(const TPicture& sheet) {
    SpriteSide = frame::SpriteSide * PictureScale;
    const auto tilePixels = static_cast<std::size_t>(SpriteSide * SpriteSide);
    Charas.resize(tilePixels * MaxSprites);
    // The count restarts with each sheet and serves as the index of the next free tile in Charas
    // and Background.
    SpriteCount = 0;
    frame::ForEachSheetTile(
        sheet.Width, sheet.Height,
        [&](int left, int top) {
            const auto tile = std::span(Charas).subspan(
                tilePixels * static_cast<std::size_t>(SpriteCount), tilePixels);
            for (int y = 0; y < SpriteSide; ++y)
                for (int x = 0; x < SpriteSide; ++x)
                    tile[static_cast<std::size_t>(y * SpriteSide + x)] =
                        sheet.Pixels[static_cast<std::size_t>((top + y) * sheet.Width + left + x)] |
                        0xFF000000u;
            // Taken from the copied tile, whose alpha is already forced to opaque, so that Draw
            // can compare whole pixels with it.
            Background[static_cast<std::size_t>(SpriteCount)] = tile[0];
            ++SpriteCount;
        },
        SpriteSide);
}

void TCompositor::Draw(std::span<TPixel> target, int targetWidth, const TGame::TChara& chara,
                       bool reached, int ahead) {
    const frame::TCharaDrawing drawing = frame::PlanChara(chara, *Highlights, reached, ahead);
    // Highlights go down first and show through wherever the sprite is transparent.
    frame::ForEachHighlightRect(drawing, [&](const frame::TRect& rect, frame::TRgb colour) {
        Fill(target, targetWidth, rect, PictureScale, Opaque(colour));
    });
    // A sprite number outside the cut sheet leaves just the highlights; before any sheet is taken
    // the count is 0, so no sprite is drawn.
    if (drawing.Sprite < 0 || drawing.Sprite >= SpriteCount) return;
    const auto index = static_cast<std::size_t>(drawing.Sprite);
    const auto tilePixels = static_cast<std::size_t>(SpriteSide * SpriteSide);
    const auto tile = std::span(Charas).subspan(tilePixels * index, tilePixels);
    const TPixel background = Background[index];
    const int targetHeight = static_cast<int>(target.size()) / targetWidth;
    const int spriteLeft = drawing.SpriteLeft * PictureScale;
    const int spriteTop = drawing.SpriteTop * PictureScale;
    for (int y = 0; y < SpriteSide; ++y) {
        const int ty = spriteTop + y;
        if (ty < 0 || ty >= targetHeight) continue;
        for (int x = 0; x < SpriteSide; ++x) {
            const int tx = spriteLeft + x;
            if (tx < 0 || tx >= targetWidth) continue;
            const TPixel pixel = tile[static_cast<std::size_t>(y * SpriteSide + x)];
            // Every pixel equal to the tile's corner is skipped, also one inside the figure, so a
            // sprite must not use that colour for a visible part.
            if (pixel == background) continue;
            target[static_cast<std::size_t>(ty * targetWidth + tx)] = pixel;
        }
    }
}

void TCompositor::ComposeFrame(const TGame& game, const frame::TFallLead& lead) {
    // Work starts from a fresh copy each time, which wipes the previous frame's pieces while Board
    // itself stays unpainted.
    std::copy(Board.begin(), Board.end(), Work.begin());
    const int width = frame::FrameSide * PictureScale;
    frame::ForEachFrameChara(game.View(), lead,
                             [&](const TGame::TChara& chara, bool reached, int ahead) {
                                 Draw(Work, width, chara, reached, ahead);
                             });
    // The marks come after the pieces and so lie on top of them.
    frame::ForEachAssistMark(game.View(), [&](const frame::TRect& rect, frame::TRgb colour) {
        Fill(Work, width, rect, PictureScale, Opaque(colour));
    });
}

void TCompositor::ComposeNext(const TGame& game) {
    std::fill(NextPair.begin(), NextPair.end(), Opaque(frame::WindowColour));
    frame::ForEachNextChara(game.View(), [&](const TGame::TChara& chara) {
        Draw(NextPair, frame::NextWidth * PictureScale, chara);
    });
}

} // namespace vostral::web
