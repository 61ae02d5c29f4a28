// The panel right of the board as data, without any toolkit: its places and colours, its
// labels and displays, and the line under the next pair. The desktop window is built from it,
// and tools/pageconst writes it out as the browser page's constants.
#pragma once

#include "FramePlan.h"
#include "SourceText.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace vostral::frame {

// ---- The panel right of the board: labels above white displays, the next pair, the gauge.

inline constexpr int PanelWidth = 88;
inline constexpr int GaugeWidth = 17; // at the panel's right edge, its full height
inline constexpr int DisplayWidth = 65;
inline constexpr int DisplayHeight = 24;
inline constexpr int NextTop = 224;
// The client area at the design size: the board beside the panel, with four pixels to spare
// (the board stays the largest square left of the panel, so the green shows there).
inline constexpr int NormalClientWidth = 408;
inline constexpr int NormalClientHeight = FrameSide;
static_assert(NormalClientWidth >= FrameSide + PanelWidth, "the board fits beside the panel");

// A board larger than the game's size takes the panel with it: every length of the panel (its
// width, places, displays, the next pair, the gauge and its type) grows by the board's side over
// the game's, so that a large window shows a large panel beside the board rather than a narrow
// one in a wide green field. Up to the game's size the panel keeps its design.
struct TPanelFit {
    int BoardSide = 0;
    int Width = PanelWidth; // the panel's
    double Scale = 1.0;     // of the panel's lengths
};

// The largest board beside the panel that grows with it, in a client area of width × height.
constexpr TPanelFit FitPanel(int width, int height) {
    const int plain = std::min(width - PanelWidth, height);
    if (plain <= FrameSide) return {std::max(0, plain), PanelWidth, 1.0};
    const int side = std::min(height, width * FrameSide / (FrameSide + PanelWidth));
    const double scale = static_cast<double>(side) / FrameSide;
    return {side, std::min(width - side, static_cast<int>(PanelWidth * scale + 0.5)), scale};
}

// A length of the panel's design at a scale, rounded to a whole pixel.
constexpr int PanelLength(int design, double scale) {
    return static_cast<int>(design * scale + 0.5);
}

inline constexpr TRgb GaugeBarColour{0, 0, 255};
inline constexpr TRgb GaugeWellColour{0, 0, 96};
inline constexpr TRgb GaugeFrameColour{0, 0, 0};
inline constexpr TRgb PanelTextColour{255, 255, 255};

struct TPanelLabel {
    std::string_view Name;
    std::string_view Caption;
    int Top = 0;
};

struct TPanelDisplay {
    std::string_view Name;
    std::string_view First; // what it shows before the first game
    int Top = 0;
};

inline constexpr TPanelLabel PointLabel{"lbPoint", QT_TRANSLATE_NOOP("Panel", "得点："), 8};
inline constexpr TPanelLabel LevelLabel{"lbLevel", QT_TRANSLATE_NOOP("Panel", "レベル："), 72};
inline constexpr TPanelLabel TimeLabel{"lbTime", QT_TRANSLATE_NOOP("Panel", "時間："), 136};
inline constexpr TPanelLabel NextLabel{"lbNext", QT_TRANSLATE_NOOP("Panel", "NEXT："), 200};
inline constexpr std::array PanelLabels{PointLabel, LevelLabel, TimeLabel, NextLabel};

// In the order of the score, level and time changes (vcScore, vcLevel, vcTime).
inline constexpr TPanelDisplay PointDisplay{"edPoint", "0", 32};
inline constexpr TPanelDisplay LevelDisplay{"edLevel", "1", 96};
inline constexpr TPanelDisplay TimeDisplay{"edTime", "0", 160};
inline constexpr std::array PanelDisplays{PointDisplay, LevelDisplay, TimeDisplay};

// The panel's line under the next pair: what is on show when it is not a game of the
// player's own.
inline constexpr int WatchLineTop = NextTop + NextHeight + 4;
// Small enough that a date (2023/11/14) fits the panel beside the gauge on one row.
inline constexpr int WatchLinePixels = 11;

} // namespace vostral::frame
