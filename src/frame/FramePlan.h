// What a frame of the board shows and where, without any toolkit: the frame's geometry, the
// highlight colours, where a chara's square and sprite go, the order in which charas are
// drawn, how the piece sheet is cut and how the board picture is repeated. The desktop window
// and the browser page both draw from these decisions, so their frames are the same pixels.
#pragma once

#include "Game.h"
#include "GameView.h"
#include "PieceType.h"
#include "SmoothFall.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vostral::frame {

// Nine cells a side, 35 pixels apart, with grid lines at 0, 35, ..., 315.
inline constexpr int FrameSide = TGame::FrameSide;
inline constexpr int FrameLastLine = FrameSide - 1; // the bottom row (and right column) of pixels
inline constexpr int SpriteSide = 32;

// The piece sheet: one column of 32 × 32 tiles per piece type, one row per facing (up, left,
// down, right); the sprites are numbered column by column.
inline constexpr int SheetColumns = ptWanderingObstruction + 1;
inline constexpr int SheetRows = 4;
inline constexpr int SheetWidth = SheetColumns * SpriteSide;
inline constexpr int SheetHeight = SheetRows * SpriteSide;
inline constexpr int SheetTiles = SheetColumns * SheetRows;

constexpr int SpriteNumber(int type, int row) {
    return type * SheetRows + row;
}
// The piece sets, by the argument of their View menu item: the sheet each is drawn from, a file
// beside the game. The choice is kept as the piece picture's path, so a version that knows
// only the kanji still finds a sheet there.
enum TPieceSet : std::uint8_t { psKanji = 0, psMoveMarks = 1 };
inline constexpr std::array<std::string_view, 2> PieceSheetNames{"Shogi.bmp", "ShogiMoves.bmp"};
inline constexpr std::string_view BoardPictureName = "Board.bmp";

// The pictures are also drawn at two and three times their size for scaled screens, named as
// Qt names them: "Shogi@2x.bmp" beside "Shogi.bmp". A frame composed at a scale has every
// length of this plan multiplied by it.
inline constexpr int LargestPictureScale = 3;

// The frame's scale for a screen of ratio device pixels to a point: the nearest whole scale
// that a larger picture is drawn at, the game's own size on a plain screen.
constexpr int PictureScaleFor(double ratio) {
    const int nearest = static_cast<int>(ratio + 0.5);
    return nearest < 1 ? 1 : nearest > LargestPictureScale ? LargestPictureScale : nearest;
}

// The scale of the pictures that a board of devicePixels a side is drawn from: the smallest
// whose frame is at least as large, scaled down smoothly to the board, so that a board shown
// larger or smaller than the game's size is never the small pictures stretched; a board larger
// than the largest frame is that frame scaled up.
constexpr int PictureScaleForSide(int devicePixels) {
    int scale = 1;
    while (scale < LargestPictureScale && FrameSide * scale < devicePixels)
        ++scale;
    return scale;
}

// path with "@<scale>x" before the extension of its file name ("Shogi.bmp", 2: "Shogi@2x.bmp").
inline std::string AtScale(std::string_view path, int scale) {
    const std::size_t name = path.find_last_of('/') + 1; // 0 when there is no folder
    std::size_t dot = path.find_last_of('.');
    if (dot == std::string_view::npos || dot < name) dot = path.size();
    std::string scaled(path.substr(0, dot));
    scaled += '@' + std::to_string(scale) + 'x';
    scaled += path.substr(dot);
    return scaled;
}

inline constexpr int NextWidth = 71;
inline constexpr int NextHeight = 36;

struct TRgb {
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend constexpr bool operator==(TRgb, TRgb) = default;
};

inline constexpr TRgb TakenAndTakerColour{255, 0, 255};
inline constexpr TRgb TakenColour{255, 0, 0};
inline constexpr TRgb TakerColour{0, 0, 255};
inline constexpr TRgb TargetColour{0, 255, 0};
// A cell in the move range that the lesson draws.
inline constexpr TRgb ReachColour{255, 216, 0};
inline constexpr TRgb PlainBoardColour{128, 0, 0};
inline constexpr TRgb PlainGridColour{0, 0, 0};
inline constexpr TRgb WindowColour{0, 128, 0};
inline constexpr TRgb EndingColour{0, 0, 128};

struct TRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// How a highlighted cell is marked. The plain set fills it with one colour; the high-contrast
// set gives each mark a shape of its own as well, so that a player who cannot tell the
// colours apart still tells a capture from a capturer and a stage target, in the parts of the
// cell that the piece leaves showing.
enum class THighlightShape : std::uint8_t {
    Solid,   // the cell filled with Colour
    Stripes, // level bands of Colour on Second, StripePitch apart
    Checks,  // a chequer of Colour and Second, CheckSide squares
    Ring,    // a band of Colour round the cell's edge, lined inside with Second; the board shows
             // in the middle
};
inline constexpr int StripePitch = 6; // a band of half the pitch, then a gap as wide
inline constexpr int CheckSide = 6;
inline constexpr int RingWidth = 4;

struct THighlightStyle {
    TRgb Colour;
    TRgb Second;
    THighlightShape Shape = THighlightShape::Solid;
};

// The highlight of each mark, by the priority PlanChara picks them in.
struct THighlightSet {
    THighlightStyle TakenAndTaker;
    THighlightStyle Taken;
    THighlightStyle Taker;
    THighlightStyle Target;
    THighlightStyle Reach; // a cell in the move range the lesson draws
};

inline constexpr THighlightSet PlainHighlights{
    {TakenAndTakerColour, {}, THighlightShape::Solid},
    {TakenColour, {}, THighlightShape::Solid},
    {TakerColour, {}, THighlightShape::Solid},
    {TargetColour, {}, THighlightShape::Solid},
    {ReachColour, {}, THighlightShape::Solid},
};

// Strong colours apart in lightness as well as hue: a captured piece striped yellow on black,
// a capturer sky blue, one that is both chequered in the two, a stage target ringed in white.
inline constexpr TRgb StrongYellow{255, 215, 0};
inline constexpr TRgb StrongSkyBlue{0, 170, 255};
inline constexpr TRgb StrongWhite{255, 255, 255};
inline constexpr TRgb StrongBlack{0, 0, 0};
inline constexpr THighlightSet HighContrastHighlights{
    {StrongYellow, StrongSkyBlue, THighlightShape::Checks},
    {StrongYellow, StrongBlack, THighlightShape::Stripes},
    {StrongSkyBlue, {}, THighlightShape::Solid},
    {StrongWhite, StrongBlack, THighlightShape::Ring},
    {StrongYellow, {}, THighlightShape::Solid},
};

constexpr const THighlightSet& HighlightsFor(bool highContrast) {
    return highContrast ? HighContrastHighlights : PlainHighlights;
}

// How one chara (a piece object) is drawn: an optional coloured square over its cell, then an
// optional sprite with its top-left corner at (SpriteLeft, SpriteTop).
struct TCharaDrawing {
    bool Highlighted = false;
    TRgb Highlight; // its colour
    THighlightStyle Style;
    TRect Square;
    int Sprite = -1; // number in the sprite list; -1 draws no sprite
    int SpriteLeft = 0;
    int SpriteTop = 0;
};

// The 34 × 34 interior of cell (x, y), inside its grid lines.
constexpr TRect CellInterior(int x, int y) {
    constexpr int pitch = TGame::CellPitch;
    return {pitch * x - (pitch - 1), pitch * y - (pitch - 1), pitch - 1, pitch - 1};
}

// reached: the cell is in the move range the lesson draws; a capture's or a target's mark
// goes over it. ahead: pixels of fall a falling piece is drawn below its offset between two
// ticks (SmoothFall.h); its square stays on its cell.
constexpr TCharaDrawing PlanChara(const TGame::TChara& chara,
                                  const THighlightSet& highlights = PlainHighlights,
                                  bool reached = false, int ahead = 0) {
    TCharaDrawing drawing;
    if (chara.Taken || chara.Taker || chara.Target || reached) {
        drawing.Highlighted = true;
        drawing.Style = chara.Target || !reached ? highlights.Target : highlights.Reach;
        if (chara.Taken && chara.Taker)
            drawing.Style = highlights.TakenAndTaker;
        else if (chara.Taken)
            drawing.Style = highlights.Taken;
        else if (chara.Taker)
            drawing.Style = highlights.Taker;
        drawing.Highlight = drawing.Style.Colour;
        // The square marks the cell itself; a falling offset does not move it.
        drawing.Square = CellInterior(chara.X, chara.Y);
    }
    if (chara.Kind == TGame::Piece || chara.Kind == TGame::Obstruction) {
        constexpr int pitch = TGame::CellPitch;
        drawing.Sprite = SpriteNumber(chara.Type, chara.Dir / 2);
        drawing.SpriteLeft = pitch * chara.X - 33;
        drawing.SpriteTop = pitch * chara.Y + chara.Offset + ahead - 33;
    }
    return drawing;
}

// The rectangles that mark a highlighted chara's square, in the order they are filled, each
// with its colour; later ones over earlier ones. Both renderers fill exactly these.
template <class Fill>
void ForEachHighlightRect(const TCharaDrawing& drawing, Fill&& fill) {
    if (!drawing.Highlighted) return;
    const TRect& square = drawing.Square;
    const THighlightStyle& style = drawing.Style;
    const auto clipped = [&](int left, int top, int width, int height) {
        const int right =
            left + width < square.Left + square.Width ? left + width : square.Left + square.Width;
        const int bottom =
            top + height < square.Top + square.Height ? top + height : square.Top + square.Height;
        fill(TRect{left, top, right - left, bottom - top}, style.Colour);
    };
    switch (style.Shape) {
    case THighlightShape::Solid:
        fill(square, style.Colour);
        return;
    case THighlightShape::Stripes:
        fill(square, style.Second);
        for (int y = 0; y < square.Height; y += StripePitch)
            clipped(square.Left, square.Top + y, square.Width, StripePitch / 2);
        return;
    case THighlightShape::Checks:
        fill(square, style.Second);
        for (int y = 0; y < square.Height; y += CheckSide)
            for (int x = (y / CheckSide) % 2 * CheckSide; x < square.Width; x += 2 * CheckSide)
                clipped(square.Left + x, square.Top + y, CheckSide, CheckSide);
        return;
    case THighlightShape::Ring: {
        const int inner = square.Width - 2 * RingWidth;
        fill(TRect{square.Left, square.Top, square.Width, RingWidth}, style.Colour);
        fill(TRect{square.Left, square.Top + square.Height - RingWidth, square.Width, RingWidth},
             style.Colour);
        fill(TRect{square.Left, square.Top + RingWidth, RingWidth, inner}, style.Colour);
        fill(
            TRect{square.Left + square.Width - RingWidth, square.Top + RingWidth, RingWidth, inner},
            style.Colour);
        // The lining: one pixel inside the band, all round.
        const int left = square.Left + RingWidth;
        const int top = square.Top + RingWidth;
        fill(TRect{left, top, inner, 1}, style.Second);
        fill(TRect{left, top + inner - 1, inner, 1}, style.Second);
        fill(TRect{left, top + 1, 1, inner - 2}, style.Second);
        fill(TRect{left + inner - 1, top + 1, 1, inner - 2}, style.Second);
        return;
    }
    }
}

// The charas of a frame in drawing order, each with whether its cell is in the move range the
// lesson draws: rows 1 to 9 of the grid (the hidden row 0 and the walls are never drawn), then
// the falling pieces over them, each drawn the pixels of lead ahead (none for the grid's pieces).
template <class Draw>
void ForEachFrameChara(const TGameView& view, const TFallLead& lead, Draw&& draw) {
    for (int y = TGame::TopRow; y <= TGame::BottomRow; ++y)
        for (int x = TGame::FirstColumn; x <= TGame::LastColumn; ++x)
            draw(view.Cell(x, y), view.LessonReaches(x, y), 0);
    for (int slot = 0; slot < TGame::FallingSlots; ++slot)
        draw(view.Falling(slot), false, lead.Pixels[static_cast<std::size_t>(slot)]);
}

// The waiting pair, drawn on the window's colour.
template <class Draw>
void ForEachNextChara(const TGameView& view, Draw&& draw) {
    for (int slot = 0; slot < TGame::NextSlots; ++slot)
        draw(view.Next(slot));
}

// Where the board picture is drawn at its own size: every 35 pixels, x in the outer loop;
// each copy supplies one cell with its top and left grid line.
template <class Place>
void ForEachBoardTile(Place&& place) {
    for (int x = 0; x < FrameSide; x += TGame::CellPitch)
        for (int y = 0; y < FrameSide; y += TGame::CellPitch)
            place(x, y);
}

// Where the sprites lie on the piece sheet, in the order they are numbered: column by
// column, top to bottom within a column. The top-left pixel of each tile is its transparent
// colour.
// A sheet drawn at a larger scale has tiles of SpriteSide times that scale.
template <class Cut>
void ForEachSheetTile(int sheetWidth, int sheetHeight, Cut&& cut, int tileSide = SpriteSide) {
    for (int x = 0; x < sheetWidth; x += tileSide)
        for (int y = 0; y < sheetHeight; y += tileSide)
            cut(x, y);
}

// The fallback board's grid lines, at 0, 35, ..., 315 in both directions.
template <class Line>
void ForEachGridLine(Line&& line) {
    for (int v = 0; v < FrameSide; v += TGame::CellPitch)
        line(v);
}

// The frame pixel that a pixel of a stretched view shows: pixels are repeated or dropped,
// never mixed with their neighbours.
constexpr int StretchSource(int target, int sourceSide, int targetSide) {
    return target * sourceSide / targetSide;
}

// The credits' lines over the frame: a fifteenth of its height each, one and a half line heights
// apart. Where line i starts when the first starts at creditsTop, for lines lineHeight high
// (in floating point, cut toward 0).
inline constexpr int CreditLinesPerFrame = 15;
inline constexpr double CreditLineSpacing = 1.5;
constexpr int CreditLineTop(int creditsTop, int i, int lineHeight) {
    return static_cast<int>(creditsTop + (i * lineHeight) * CreditLineSpacing);
}
// The game ends the roll just as its last line has moved up past a line height above the
// frame, where no frame draws it any more.
inline constexpr int CreditLineHeight = FrameSide / CreditLinesPerFrame;
static_assert(CreditLineTop(TGame::EndingLastTop, TGame::EndingLines - 1, CreditLineHeight) <
                  -CreditLineHeight &&
              CreditLineTop(TGame::EndingLastTop + 1, TGame::EndingLines - 1, CreditLineHeight) >=
                  -CreditLineHeight);

} // namespace vostral::frame
