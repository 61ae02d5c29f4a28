// Watching a replay in the page: what the watch controller (WatchController.h) says, shown in
// place of the page's game, which waits paused and is never touched; the watching actions of
// the window's menu (frame::WatchMenu); the panel's line saying what is on show; and playing on
// from the position on show as practice, which ranks nothing and keeps no replay. Nothing here
// writes a record.
#include "Page.h"

#include "Catalogues.h"
#include "GameView.h"
#include "MenuPlan.h"
#include "Messages.h"
#include "Render.h"

#include <emscripten.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string>

using namespace vostral;
using namespace vostral::web;

namespace {

std::string Answer;

const TTranslator& Translator(const TPage& page) {
    return TranslatorFor(page.Host.Language);
}

// The game on show, the watched one or the page's, drawn whole.
void ShowAnew(TPage& page) {
    page.Host.Show(page.Watcher.Shown());
}

const char* Opened(TPage& page, std::span<const std::uint8_t> bytes, std::string rowName = {}) {
    if (const TReplayProblem problem = page.Watcher.Open(bytes, std::move(rowName))) {
        Answer = RenderReplayProblem(problem, Translator(page));
        return Answer.c_str();
    }
    ShowAnew(page);
    return "";
}

} // namespace

extern "C" {

// Watches the first size bytes of a replay whole bytes long (a longer one is refused unread).
// Returns "" or why the replay was refused; a replay already on show stays if so.
EMSCRIPTEN_KEEPALIVE const char* vostral_watch_open(const std::uint8_t* bytes, int size,
                                                    int whole) {
    if (whole > static_cast<int>(TReplayFormat::MaxFileBytes) || size != whole || size < 0) {
        Answer =
            FormatText(TranslatorFor(ThePage().Host.Language).Translate(text::ReplayFileTooLarge),
                       {std::to_string(whole)});
        return Answer.c_str();
    }
    return Opened(ThePage(), {bytes, static_cast<std::size_t>(size)});
}

// Watches the kept replay named file. Returns "" or why not.
EMSCRIPTEN_KEEPALIVE const char* vostral_watch_kept(const char* file) {
    TPage& page = ThePage();
    std::string whose;
    std::string why;
    const auto bytes = KeptReplayBytes(page, file ? file : "", whose, why);
    if (!bytes) {
        Answer = why;
        return Answer.c_str();
    }
    return Opened(page, *bytes, std::move(whose));
}

// One of the watching actions (frame::TWatchAction; opening one and jumping are the page's
// own). Returns "" or a text for a box.
EMSCRIPTEN_KEEPALIVE const char* vostral_watch(int action) {
    TPage& page = ThePage();
    Answer.clear();
    switch (page.Watcher.Act(static_cast<frame::TWatchAction>(action))) {
    case TWatchOutcome::Nothing:
    case TWatchOutcome::AskFile:
    case TWatchOutcome::AskKept:
    case TWatchOutcome::AskMoment:
        break;
    case TWatchOutcome::GameUnderWay:
        Answer = Translator(page).Translate(text::GameUnderWayText);
        break;
    case TWatchOutcome::Stopped:
    case TWatchOutcome::PlayingOn:
        ShowAnew(page);
        break;
    case TWatchOutcome::Moved:
        page.Host.DrawBoard();
        break;
    }
    return Answer.c_str();
}

// The page's time passed: a running watch moves on by it at its speed.
EMSCRIPTEN_KEEPALIVE void vostral_watch_advance(int elapsedMs) {
    TPage& page = ThePage();
    if (page.Watcher.Advance(elapsedMs) &&
        page.Host.BoardLook.Changes(page.Watcher.Shown().View(), vcBoard | vcCredits) != 0)
        page.Host.DrawBoard();
}

EMSCRIPTEN_KEEPALIVE void vostral_watch_seek(double ms) {
    TPage& page = ThePage();
    if (!page.Watcher.Watching()) return;
    page.Watcher.SeekTime(static_cast<std::int64_t>(std::max(ms, 0.0)));
    page.Host.DrawBoard();
}

EMSCRIPTEN_KEEPALIVE int vostral_watching() {
    return ThePage().Watcher.Watching() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE double vostral_watch_now() {
    const TReplayWatch* watch = ThePage().Watcher.Watched();
    return watch ? static_cast<double>(watch->Now()) : 0;
}
EMSCRIPTEN_KEEPALIVE double vostral_watch_length() {
    const TReplayWatch* watch = ThePage().Watcher.Watched();
    return watch ? static_cast<double>(watch->Length()) : 0;
}
EMSCRIPTEN_KEEPALIVE int vostral_watch_paused() {
    const TReplayWatch* watch = ThePage().Watcher.Watched();
    return watch && watch->Paused() ? 1 : 0;
}

// What is on show when it is not the player's own game, for the panel (the watch controller's
// line, the page's local time); empty for the player's own game under way.
EMSCRIPTEN_KEEPALIVE const char* vostral_watch_line() {
    TPage& page = ThePage();
    Answer = page.Watcher.Line(Translator(page));
    return Answer.c_str();
}

// The watched replay's bytes, for a link that carries it.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* vostral_watch_file() {
    return ThePage().Watcher.File().data();
}
EMSCRIPTEN_KEEPALIVE int vostral_watch_file_size() {
    return static_cast<int>(ThePage().Watcher.File().size());
}

// The hash of what is on show (ViewHash), as 16 hex digits: the replay's at the moment
// watched, or the page's game.
EMSCRIPTEN_KEEPALIVE const char* vostral_watch_hash() {
    TPage& page = ThePage();
    char digits[24];
    std::snprintf(digits, sizeof digits, "%016" PRIx64, ViewHash(page.Host.Shown->View()));
    Answer = digits;
    return Answer.c_str();
}

} // extern "C"
