// The module's entry points for the page's scripts (js/engine.js). Commands that may open a
// dialog run through vostral_command, which the page calls asynchronously; everything else
// returns at once. The store's entry points are in PageStore.cpp.
//
// This file, the engine and the dialogs are compiled without C++ exceptions: Asyncify cannot
// suspend the game inside a call that the exception support routes through JavaScript.
#include "Page.h"

#include "ShiftJisCodec.h"
#include "Version.h"

#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <span>
#include <string>

using namespace vostral;
using namespace vostral::web;

namespace {

std::unique_ptr<TPage> Made;

enum TCommand : int {
    Tick = 1,
    KeyDown = 2,
    KeyUp = 3,
    Start = 4,
    Pause = 5,
    Cancel = 6,
    Stage = 7,
    HiScore = 8,
};

} // namespace

TPage& vostral::web::ThePage() {
    return *Made;
}

TPage& vostral::web::MakePage() {
    Made = std::make_unique<TPage>();
    return *Made;
}

extern "C" {

// The piece sheet and the board picture as RGBA pixels; a board picture of width 0 means
// none. Returns 0 if the sheet does not have the layout of 14 × 4 tiles.
EMSCRIPTEN_KEEPALIVE int vostral_pictures(const TPixel* sheet, int sheetWidth, int sheetHeight,
                                          const TPixel* board, int boardWidth, int boardHeight) {
    TCompositor& compositor = Made->Host.Compositor;
    const auto sheetSize = static_cast<std::size_t>(sheetWidth * sheetHeight);
    const auto boardSize = static_cast<std::size_t>(boardWidth * boardHeight);
    compositor.MakeBoard(std::span(board, boardSize), boardWidth, boardHeight);
    const bool loaded = compositor.LoadCharas(std::span(sheet, sheetSize), sheetWidth, sheetHeight);
    Made->Host.DrawBoard();
    return loaded ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void vostral_command(int command, int argument) {
    TGame& game = Made->Game;
    switch (command) {
    case Tick:
        game.TimerTimer();
        break;
    case KeyDown:
        game.FormKeyDown(argument);
        break;
    case KeyUp:
        game.FormKeyUp(argument);
        break;
    case Start:
        game.mnStartClick();
        break;
    case Pause:
        game.mnPauseClick();
        break;
    case Cancel:
        game.mnGameCancelClick();
        break;
    case Stage:
        game.mnStageClick(argument);
        break;
    case HiScore:
        game.mnHiScoreClick(argument);
        break;
    default:
        break;
    }
}

// What the window's controls show, read after every command.
EMSCRIPTEN_KEEPALIVE int vostral_state() {
    return Made->Game.State;
}
EMSCRIPTEN_KEEPALIVE int vostral_timer_enabled() {
    return Made->Game.Timer.Enabled ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int vostral_timer_interval() {
    return Made->Game.Timer.Interval;
}
EMSCRIPTEN_KEEPALIVE int vostral_gauge() {
    return Made->Host.Shown->ggJama.Progress();
}
// The score, level and time displays, 0 to 2, as NUL-ended UTF-8.
EMSCRIPTEN_KEEPALIVE const char* vostral_display(int which) {
    static std::array<std::array<char, 32>, 3> texts{};
    const TGame& game = *Made->Host.Shown;
    const std::string_view text = which == 0   ? game.edPoint.Text()
                                  : which == 1 ? game.edLevel.Text()
                                               : game.edTime.Text();
    auto& out = texts[static_cast<std::size_t>(which == 0 ? 0 : which == 1 ? 1 : 2)];
    const std::size_t length = std::min(text.size(), out.size() - 1);
    std::copy_n(text.data(), length, out.data());
    out[length] = '\0';
    return out.data();
}
// Which of the window's controls changed since the last call: bits 0 to 2 the score, level and
// time displays, bit 3 the gauge, bit 4 the Stage menu, bit 5 the state. The page reads only
// what changed, so that a tick during play makes no garbage in the page's scripts.
EMSCRIPTEN_KEEPALIVE int vostral_changes() {
    struct TShown {
        std::array<std::array<char, 32>, 3> Texts{};
        std::array<std::size_t, 3> Lengths{};
        int Gauge = -1;
        int Stages = -1;
        int State = -1;
    };
    static TShown shown;
    const TGame& game = *Made->Host.Shown;
    int changes = 0;
    const std::array<std::string_view, 3> texts{game.edPoint.Text(), game.edLevel.Text(),
                                                game.edTime.Text()};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::size_t length = std::min(texts[i].size(), shown.Texts[i].size());
        if (length == shown.Lengths[i] &&
            std::equal(texts[i].begin(), texts[i].begin() + static_cast<std::ptrdiff_t>(length),
                       shown.Texts[i].begin()))
            continue;
        std::copy_n(texts[i].begin(), length, shown.Texts[i].begin());
        shown.Lengths[i] = length;
        changes |= 1 << i;
    }
    if (game.ggJama.Progress() != shown.Gauge) {
        shown.Gauge = game.ggJama.Progress();
        changes |= 8;
    }
    int stages = 0;
    for (std::size_t tag = 0; tag < TGame::StageItems; ++tag) {
        stages |= (Made->Game.mnStage[tag].Visible ? 1 : 0) << (2 * tag);
        stages |= (Made->Game.mnStage[tag].Checked ? 2 : 0) << (2 * tag);
    }
    if (stages != shown.Stages) {
        shown.Stages = stages;
        changes |= 16;
    }
    if (Made->Game.State != shown.State) {
        shown.State = Made->Game.State;
        changes |= 32;
    }
    return changes;
}

// The Stage menu: bit 0 visible, bit 1 checked.
EMSCRIPTEN_KEEPALIVE int vostral_stage_item(int tag) {
    const TMenuItemModel& item = Made->Game.mnStage[static_cast<std::size_t>(tag)];
    return (item.Visible ? 1 : 0) | (item.Checked ? 2 : 0);
}

EMSCRIPTEN_KEEPALIVE const TPixel* vostral_frame() {
    return Made->Host.Compositor.Frame();
}
EMSCRIPTEN_KEEPALIVE const TPixel* vostral_next() {
    return Made->Host.Compositor.Next();
}

// The credits: whether frames carry them, and where and what line i is.
EMSCRIPTEN_KEEPALIVE int vostral_show_ending() {
    return Made->Host.Shown->ShowEnding ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int vostral_ending_line_top(int i, int lineHeight) {
    return TGame::EndingLineTop(Made->Host.Shown->EndingTop, i, lineHeight);
}
EMSCRIPTEN_KEEPALIVE const char* vostral_ending_line(int i) {
    static std::array<char, 64> line{};
    const std::string_view text = Made->Host.Shown->Ending[static_cast<std::size_t>(i)].View();
    const std::size_t length = std::min(text.size(), line.size() - 1);
    std::copy_n(text.data(), length, line.data());
    line[length] = '\0';
    return line.data();
}

// The text of the version box, as the desktop's About box shows it.
EMSCRIPTEN_KEEPALIVE const char* vostral_about() {
    return AboutMessage;
}

// How many bytes of a record's name one character (UTF-8) takes, converted as the game
// converts names: 1 or 2, 0 for a character left out, -1 for one that code page 932 cannot
// hold (it is kept as "?"). The name dialog counts with it.
EMSCRIPTEN_KEEPALIVE int vostral_name_char_bytes(const char* character) {
    static TShiftJisCodec codec;
    const std::string_view text(character);
    TNameField field{};
    codec.EncodeName(text, field);
    const auto length =
        static_cast<int>(std::find(field.begin(), field.end(), '\0') - field.begin());
    const bool replaced = length == 1 && field[0] == '?' && text != "?";
    return replaced ? -1 : length;
}

} // extern "C"
