// The page's frames, composed in the module's memory as RGBA pixels that the page hands to
// its canvases as they are. What goes where is decided by the frame plan the desktop draws
// from; this file only copies pixels.
#pragma once

#include "FramePlan.h"
#include "Game.h"

#include <array>
#include <cstdint>
#include <span>

namespace vostral::web {

// One pixel as the canvas stores it: red, green, blue, alpha in memory order.
using TPixel = std::uint32_t;

constexpr TPixel Opaque(frame::TRgb colour) {
    return static_cast<TPixel>(colour.Red) | static_cast<TPixel>(colour.Green) << 8 |
           static_cast<TPixel>(colour.Blue) << 16 | 0xFF000000u;
}

class TCompositor {
public:
    static constexpr int MaxSprites = frame::SheetTiles;
    static constexpr int MaxBoardPicture = frame::FrameSide;

    // The empty board from the board picture (width × height RGBA pixels), or, with no
    // picture (width or height 0), the maroon board with its black grid.
    void MakeBoard(std::span<const TPixel> picture, int width, int height);
    // Cuts the piece sheet into sprites, each tile's top-left pixel being its transparent
    // colour. Returns false if the sheet is not the size of the frame plan's sheet.
    bool LoadCharas(std::span<const TPixel> sheet, int width, int height);

    void ComposeFrame(const TGame& game);
    void ComposeNext(const TGame& game);

    const TPixel* Frame() const { return Work.data(); }
    const TPixel* Next() const { return NextPair.data(); }

private:
    template <std::size_t N>
    void Draw(std::array<TPixel, N>& target, int targetWidth, const TGame::TChara& record);

    using TSprite = std::array<TPixel, frame::SpriteSide * frame::SpriteSide>;
    std::array<TSprite, MaxSprites> Charas{};
    std::array<TPixel, MaxSprites> Background{}; // each sprite's transparent colour
    int SpriteCount = 0;

    std::array<TPixel, frame::FrameSide * frame::FrameSide> Board{};
    std::array<TPixel, frame::FrameSide * frame::FrameSide> Work{};
    std::array<TPixel, frame::NextWidth * frame::NextHeight> NextPair{};
};

} // namespace vostral::web
