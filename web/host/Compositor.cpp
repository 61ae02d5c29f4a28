/*
 * Builds the page's pictures in fixed pixel arrays. MakeBoard and LoadCharas prepare the empty
 * board and the sprites; after that, ComposeFrame draws the game's records over a copy of the
 * board, and ComposeNext draws the next pair on a plain ground. Both use Draw, which clips to its
 * target. Until a sheet has been loaded, SpriteCount is 0 and Draw paints highlights only.
 */
#include "Compositor.h"

#include <algorithm>

namespace vostral::web {

namespace {

constexpr int Side = frame::FrameSide;
constexpr int Sprite = frame::SpriteSide;

// Fills the part of rect that lies in a width × height surface.
template <std::size_t N>
void Fill(std::array<TPixel, N>& target, int width, const frame::TRect& rect, TPixel colour) {
    const int height = static_cast<int>(N) / width;
    // Clips on all four sides: a rect with Left -3 and Width 10 fills columns 0 to 6.
    const int left = std::max(rect.Left, 0);
    const int top = std::max(rect.Top, 0);
    const int right = std::min(rect.Left + rect.Width, width);
    const int bottom = std::min(rect.Top + rect.Height, height);
    for (int y = top; y < bottom; ++y)
        std::fill_n(target.begin() + y * width + left, std::max(0, right - left), colour);
}

} // namespace

void TCompositor::MakeBoard(std::span<const TPixel> picture, int width, int height) {
    // A picture with fewer pixels than its width and height claim is not read at all; the plain
    // board is drawn instead.
    if (width > 0 && height > 0 && picture.size() >= static_cast<std::size_t>(width * height)) {
        // Each copy lands at its place at its own size, clipped to the frame; the board shows
        // white where no copy reaches, as a fresh desktop surface does.
        Board.fill(0xFFFFFFFFu);
        // The loops clip at the right and bottom only, so the places given must not be negative.
        // Alpha is forced to full: 0x00332211 is stored as 0xFF332211.
        frame::ForEachBoardTile([&](int left, int top) {
            for (int y = 0; y < height && top + y < Side; ++y)
                for (int x = 0; x < width && left + x < Side; ++x)
                    Board[static_cast<std::size_t>((top + y) * Side + left + x)] =
                        picture[static_cast<std::size_t>(y * width + x)] | 0xFF000000u;
        });
        return;
    }
    Board.fill(Opaque(frame::PlainBoardColour));
    const TPixel grid = Opaque(frame::PlainGridColour);
    frame::ForEachGridLine([&](int v) {
        Fill(Board, Side, {v, 0, 1, Side}, grid);
        Fill(Board, Side, {0, v, Side, 1}, grid);
    });
}

bool TCompositor::LoadCharas(std::span<const TPixel> sheet, int width, int height) {
    // Checked before anything is changed, so a refused sheet leaves the sprites loaded earlier in
    // use.
    if (width != frame::SheetWidth || height != frame::SheetHeight ||
        sheet.size() < static_cast<std::size_t>(width * height))
        return false;
    SpriteCount = 0;
    frame::ForEachSheetTile(width, height, [&](int left, int top) {
        TSprite& tile = Charas[static_cast<std::size_t>(SpriteCount)];
        for (int y = 0; y < Sprite; ++y)
            for (int x = 0; x < Sprite; ++x)
                tile[static_cast<std::size_t>(y * Sprite + x)] =
                    sheet[static_cast<std::size_t>((top + y) * width + left + x)] | 0xFF000000u;
        // Taken from the stored tile, after its alpha was forced, so that it compares equal to the
        // tile's other pixels of that colour in Draw.
        Background[static_cast<std::size_t>(SpriteCount)] = tile[0];
        ++SpriteCount;
    });
    return true;
}

template <std::size_t N>
void TCompositor::Draw(std::array<TPixel, N>& target, int targetWidth,
                       const TGame::TChara& record) {
    const frame::TCharaDrawing drawing = frame::PlanChara(record);
    // Painted before the sprite, so that it shows through the transparent pixels, and also when
    // the record has no sprite to draw.
    if (drawing.Highlighted) Fill(target, targetWidth, drawing.Square, Opaque(drawing.Highlight));
    if (drawing.Sprite < 0 || drawing.Sprite >= SpriteCount) return;
    const auto index = static_cast<std::size_t>(drawing.Sprite);
    const TSprite& tile = Charas[index];
    const TPixel background = Background[index];
    // The height follows from the array's size, which lets the same code serve the frame and the
    // next pair.
    const int targetHeight = static_cast<int>(N) / targetWidth;
    for (int y = 0; y < Sprite; ++y) {
        const int ty = drawing.SpriteTop + y;
        if (ty < 0 || ty >= targetHeight) continue;
        for (int x = 0; x < Sprite; ++x) {
            const int tx = drawing.SpriteLeft + x;
            if (tx < 0 || tx >= targetWidth) continue;
            const TPixel pixel = tile[static_cast<std::size_t>(y * Sprite + x)];
            // Skips the colour wherever it occurs in the tile, not just around the edge.
            if (pixel == background) continue;
            target[static_cast<std::size_t>(ty * targetWidth + tx)] = pixel;
        }
    }
}

void TCompositor::ComposeFrame(const TGame& game) {
    // Copying the whole board wipes the pieces of the previous frame and leaves Board itself clean
    // for the next one.
    Work = Board;
    frame::ForEachFrameRecord(game.View(),
                              [&](const TGame::TChara& record) { Draw(Work, Side, record); });
}

void TCompositor::ComposeNext(const TGame& game) {
    NextPair.fill(Opaque(frame::WindowColour));
    frame::ForEachNextRecord(game.View(), [&](const TGame::TChara& record) {
        Draw(NextPair, frame::NextWidth, record);
    });
}

} // namespace vostral::web
