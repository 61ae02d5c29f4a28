// Where the move marks sit on a piece of the move-mark set, in pixels of a 32 × 32 tile of a
// piece facing up: a dot for each step, a line for each slide, around a smaller character in
// the middle. The relative directions are the move table's (0 the piece's right, 2 forward,
// counter-clockwise). The places keep clear of the character, of each other and of the
// piece's edge, so that each mark stays a mark of its own at 32 pixels; the larger sheets
// draw the same places scaled.
#pragma once

#include "MoveTable.h"

#include <array>

namespace vostral::artwork {

struct TPoint {
    double X = 0.0;
    double Y = 0.0;
};

struct TMarkPlace {
    TPoint Dot;       // the centre of a step's dot
    TPoint SlideFrom; // a slide's line, from near the character to near the edge
    TPoint SlideTo;
    TPoint SlideOnly; // a point the slide's line covers and the step's dot does not
};

inline constexpr TPoint FaceCentre{16.0, 18.0};
inline constexpr double DotRadius = 1.6;
inline constexpr double SlideWidth = 2.0;
// The character in the middle: a square of this side around the centre.
inline constexpr double FaceCharacterSide = 12.0;
// The tip above this line is painted on a promoted piece.
inline constexpr double PromotedTipBottom = 5.5;

namespace marks {

// The unit step of each relative direction on the tile (y grows downwards).
inline constexpr std::array<std::array<int, 2>, MoveDirections> Steps{
    {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

// How far from the centre a step's dot lies: across, along the piece, and on a diagonal.
inline constexpr double AcrossReach = 7.5;
inline constexpr double AlongReach = 9.0;
inline constexpr std::array<double, 2> DiagonalReach{7.0, 8.0};

// A slide's line as fractions of the dot's distance, and a point past the dot on it.
struct TSlideSpan {
    double From = 0.0;
    double To = 0.0;
    double Only = 0.0;
};
inline constexpr TSlideSpan StraightSlide{0.73, 1.39, 1.28};
inline constexpr TSlideSpan DiagonalSlide{0.75, 1.24, 1.17};

constexpr TPoint Along(double x, double y, double fraction) {
    return {FaceCentre.X + x * fraction, FaceCentre.Y + y * fraction};
}

} // namespace marks

constexpr TMarkPlace MarkPlace(int direction) {
    const auto& step = marks::Steps[static_cast<std::size_t>(direction)];
    const bool diagonal = step[0] != 0 && step[1] != 0;
    const double x = step[0] * (diagonal ? marks::DiagonalReach[0] : marks::AcrossReach);
    const double y = step[1] * (diagonal ? marks::DiagonalReach[1] : marks::AlongReach);
    const marks::TSlideSpan span = diagonal ? marks::DiagonalSlide : marks::StraightSlide;
    return {marks::Along(x, y, 1.0), marks::Along(x, y, span.From), marks::Along(x, y, span.To),
            marks::Along(x, y, span.Only)};
}

// The knight's two jumps, high on the piece's shoulders, right then left: it reaches past the
// cell ahead, so its dots sit beyond where a forward step's would.
inline constexpr std::array<TPoint, 2> KnightJumpDots{TPoint{21.5, 5.5}, TPoint{10.5, 5.5}};

} // namespace vostral::artwork
