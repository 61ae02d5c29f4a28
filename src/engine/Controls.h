// Plain models of the window controls that the game writes. The engine changes them; the
// window mirrors them after every event it hands to the engine.
#pragma once

#include "FixedText.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace vostral {

// A read-only text display (score, level, time).
class TDisplay {
public:
    explicit TDisplay(std::string_view initial) : Content(initial) {}

    void SetNumber(std::int64_t number) {
        Content.Clear();
        Content << number;
    }
    std::string_view Text() const { return Content.View(); }

private:
    TFixedText<24> Content;
};

// The obstruction gauge: a bar from 0 to 100 that clamps every value written to it.
class TGauge {
public:
    static constexpr int Min = 0;
    static constexpr int Max = 100;

    int Progress() const { return Value; }
    void SetProgress(int value) { Value = std::clamp(value, Min, Max); }

private:
    int Value = 0;
};

// The game's periodic timer: switched on and off, its interval changeable while it runs.
struct TTimerModel {
    // Milliseconds: a tick of play, and a step of promotion, capture and removal.
    static constexpr int PlayInterval = 100;
    static constexpr int ResolutionInterval = 500;

    bool Enabled = false;
    int Interval = PlayInterval;

    bool operator==(const TTimerModel&) const = default;
};

// One item of the Stage menu.
struct TMenuItemModel {
    bool Visible = false;
    bool Checked = false;

    bool operator==(const TMenuItemModel&) const = default;
};

} // namespace vostral
