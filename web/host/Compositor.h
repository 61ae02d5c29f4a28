// The page's frames, composed in the module's memory as RGBA pixels that the page hands to
// its canvases as they are. What goes where is decided by the frame plan the desktop draws
// from; this file only copies pixels. On a phone's screen of two or three device pixels to a
// CSS pixel the frames are composed at that scale from the pictures drawn at it, so that the
// canvas shows them pixel for pixel instead of stretched.
#pragma once

#include "FramePlan.h"
#include "Game.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vostral::web {

// One pixel as the canvas stores it: red, green, blue, alpha in memory order.
using TPixel = std::uint32_t;

constexpr TPixel Opaque(frame::TRgb colour) {
    return static_cast<TPixel>(colour.Red) | static_cast<TPixel>(colour.Green) << 8 |
           static_cast<TPixel>(colour.Blue) << 16 | 0xFF000000u;
}

// A picture as RGBA pixels, width × height of them; an empty one has width 0.
struct TPicture {
    std::span<const TPixel> Pixels;
    int Width = 0;
    int Height = 0;
};

class TCompositor {
public:
    static constexpr int MaxSprites = frame::SheetTiles;

    // Takes the piece sheet and the board picture, both drawn at scale (1 to the plan's largest),
    // and composes every later frame at that scale. The sheet is cut into sprites, each tile's
    // top-left pixel being its transparent colour; the board is the picture repeated, or, with
    // no picture, the maroon board with its black grid. Returns false, changing nothing, if the
    // sheet does not have the plan's layout at that scale.
    bool UsePictures(const TPicture& sheet, const TPicture& board, int scale);

    // The highlights of the frames composed from now on: the plain set or the high-contrast one.
    void UseHighlights(const frame::THighlightSet& highlights) { Highlights = &highlights; }
    bool HighContrast() const { return Highlights == &frame::HighContrastHighlights; }

    // lead: how far the falling pieces are drawn ahead between two ticks.
    void ComposeFrame(const TGame& game, const frame::TFallLead& lead = {});
    void ComposeNext(const TGame& game);

    const TPixel* Frame() const { return Work.data(); }
    const TPixel* Next() const { return NextPair.data(); }
    int Scale() const { return PictureScale; }

private:
    void MakeBoard(const TPicture& picture);
    void CutSheet(const TPicture& sheet);
    // reached: the cell is in the move range the lesson draws; ahead: pixels of fall drawn
    // ahead between two ticks.
    void Draw(std::span<TPixel> target, int targetWidth, const TGame::TChara& chara,
              bool reached = false, int ahead = 0);

    int PictureScale = 1;
    const frame::THighlightSet* Highlights = &frame::PlainHighlights;
    int SpriteSide = frame::SpriteSide;
    // The sprites one after another, SpriteSide × SpriteSide pixels each.
    std::vector<TPixel> Charas;
    std::array<TPixel, MaxSprites> Background{}; // each sprite's transparent colour
    int SpriteCount = 0;

    // Sized for the scale when the pictures are taken, never during play.
    std::vector<TPixel> Board = std::vector<TPixel>(frame::FrameSide * frame::FrameSide);
    std::vector<TPixel> Work = Board;
    std::vector<TPixel> NextPair = std::vector<TPixel>(frame::NextWidth * frame::NextHeight);
};

} // namespace vostral::web
