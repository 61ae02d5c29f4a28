// Watching a replay in the page: the watch shown in place of the page's game, which waits
// paused and is never touched; the watching actions of the window's menu (frame::WatchMenu);
// the panel's line saying what is on show; and playing on from the position on show as
// practice, which ranks nothing and keeps no replay. Nothing here writes a record.
#include "Page.h"

#include "Catalogues.h"
#include "GameState.h"
#include "GameView.h"
#include "Messages.h"
#include "Render.h"
#include "WindowPlan.h"

#include <emscripten.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <ctime>
#include <string>

using namespace vostral;
using namespace vostral::web;

namespace {

std::string Answer;

std::string Say(TPage& page, std::string_view source) {
    return TranslatorFor(page.Host.Language).Translate({context::Watch, source.data()});
}

void StopWatching(TPage& page) {
    if (!page.Watch) return;
    page.Host.Show(page.Game);
    page.Watch.reset();
    page.WatchedFile.clear();
}

// The page's game takes the position on show and goes on from it as practice; a game of the
// player's own under way is never thrown away for it. Returns "" or why not.
std::string PlayFromHere(TPage& page) {
    const TGameView own = page.Game.View();
    if (own.State() != gsWaiting && !own.Practice()) return Say(page, frame::GameUnderWayText);
    page.Game.TakeOver(page.Watch->Game());
    StopWatching(page);
    return "";
}

const char* Opened(TPage& page, std::span<const std::uint8_t> bytes) {
    auto opened = std::make_unique<TReplayWatch>();
    if (const TReplayProblem problem = opened->Open(bytes)) {
        Answer = RenderReplayProblem(problem, TranslatorFor(page.Host.Language));
        return Answer.c_str();
    }
    // The page's game waits, paused, while the replay is on show.
    const TGameView own = page.Game.View();
    if (!page.Watch && own.State() != gsWaiting && own.Timer().Enabled)
        page.Game.Command(TCommand::Pause);
    page.Watch = std::move(opened);
    page.WatchedFile.assign(bytes.begin(), bytes.end());
    page.WatchedRowName.clear();
    page.Host.Show(page.Watch->Game());
    return "";
}

} // namespace

bool vostral::web::WatchTakes(TPage& page, TCommand command) {
    if (!page.Watch) return false;
    if (command == TCommand::Pause) page.Watch->SetPaused(!page.Watch->Paused());
    return command == TCommand::Pause || frame::WatchKeepsFromGame(command);
}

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
    const char* problem = Opened(page, *bytes);
    if (*problem == '\0') page.WatchedRowName = whose;
    return problem;
}

// One of the watching actions (frame::TWatchAction; opening is the page's own). Returns "" or a
// text for a box.
EMSCRIPTEN_KEEPALIVE const char* vostral_watch(int action) {
    TPage& page = ThePage();
    Answer.clear();
    if (!page.Watch) return "";
    TReplayWatch& watch = *page.Watch;
    using A = frame::TWatchAction;
    switch (static_cast<A>(action)) {
    case A::PauseResume:
        watch.SetPaused(!watch.Paused());
        break;
    case A::Slower:
        watch.Slower();
        break;
    case A::Faster:
        watch.Faster();
        break;
    case A::StepBack:
        watch.StepBack();
        break;
    case A::StepForward:
        watch.StepForward();
        break;
    case A::ToStart:
        watch.SeekStart();
        break;
    case A::ToEnd:
        watch.SeekEnd();
        break;
    case A::PlayFromHere:
        Answer = PlayFromHere(page);
        return Answer.c_str();
    case A::Stop:
        StopWatching(page);
        return "";
    case A::Open:
    case A::OpenKept:
    case A::JumpTo:
        return "";
    }
    page.Host.DrawBoard();
    return "";
}

// The page's time passed: a running watch moves on by it at its speed.
EMSCRIPTEN_KEEPALIVE void vostral_watch_advance(int elapsedMs) {
    TPage& page = ThePage();
    if (!page.Watch || page.Watch->Paused() || page.Watch->AtEnd()) return;
    page.Watch->Advance(std::max(elapsedMs, 0));
    if (page.Host.BoardLook.Changes(page.Watch->Game().View(), vcBoard | vcCredits) != 0)
        page.Host.DrawBoard();
}

EMSCRIPTEN_KEEPALIVE void vostral_watch_seek(double ms) {
    TPage& page = ThePage();
    if (!page.Watch) return;
    page.Watch->SeekTime(static_cast<std::int64_t>(std::max(ms, 0.0)));
    page.Host.DrawBoard();
}

EMSCRIPTEN_KEEPALIVE int vostral_watching() {
    return ThePage().Watch ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE double vostral_watch_now() {
    const TPage& page = ThePage();
    return page.Watch ? static_cast<double>(page.Watch->Now()) : 0;
}
EMSCRIPTEN_KEEPALIVE double vostral_watch_length() {
    const TPage& page = ThePage();
    return page.Watch ? static_cast<double>(page.Watch->Length()) : 0;
}
EMSCRIPTEN_KEEPALIVE int vostral_watch_paused() {
    const TPage& page = ThePage();
    return page.Watch && page.Watch->Paused() ? 1 : 0;
}

// What is on show when it is not the player's own game, for the panel: a replay with its
// speed or its pause, whose it is (the name given in the replay, or else the name of the table
// row it was kept for) and when it was played (the page's local time); or a practice game.
// Empty for the player's own game.
EMSCRIPTEN_KEEPALIVE const char* vostral_watch_line() {
    TPage& page = ThePage();
    Answer.clear();
    if (page.Watch) {
        const TReplayWatch& watch = *page.Watch;
        const std::time_t started = static_cast<std::time_t>(watch.Started().Seconds);
        std::tm local{};
        localtime_r(&started, &local);
        char when[32];
        std::strftime(when, sizeof when, "%Y/%m/%d %H:%M", &local);
        Answer =
            Say(page, frame::ReplayCaption) + ' ' +
            (watch.Paused() ? Say(page, frame::PausedCaption) : std::string(watch.SpeedName())) +
            '\n' +
            (!watch.PlayerName().empty()    ? std::string(watch.PlayerName())
             : !page.WatchedRowName.empty() ? page.WatchedRowName
                                            : Say(page, frame::NoNameCaption)) +
            '\n' + when;
    } else if (page.Game.View().Practice()) {
        Answer = Say(page, frame::PracticeCaption);
    }
    return Answer.c_str();
}

// The watched replay's bytes, for a link that carries it.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* vostral_watch_file() {
    return ThePage().WatchedFile.data();
}
EMSCRIPTEN_KEEPALIVE int vostral_watch_file_size() {
    return static_cast<int>(ThePage().WatchedFile.size());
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
