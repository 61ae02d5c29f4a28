// The module's entry points for the page's keys: the game's key for a key pressed, as the
// player bound it, and the keys panel's choices, refused with the window's words and kept in
// the store file at once. The same binding table and rules as the window's (frame/KeyBindings.h).
#include "Page.h"

#include "Catalogues.h"
#include "KeyNames.h"
#include "KeyRefusal.h"

#include <emscripten.h>

#include <string>

using namespace vostral;
using namespace vostral::web;

namespace {

// The handling values written back from the keys and repeat the page holds now, and kept.
std::string Keep(TPage& page) {
    page.Settings.Handling.RepeatDelayMs = page.Repeat.DelayMs;
    page.Settings.Handling.RepeatIntervalMs = page.Repeat.IntervalMs;
    page.Settings.Handling.Keys = frame::KeysText(page.Bindings);
    page.Settings.Handling.PadButtons = frame::ButtonsText(page.Bindings);
    return KeepHandling(page);
}

bool IsAction(int action) {
    return action >= 0 && action < static_cast<int>(frame::PlayActions);
}

std::string Said;

const char* Say(std::string text) {
    Said = std::move(text);
    return Said.c_str();
}

} // namespace

void vostral::web::ReadHandling(TPage& page) {
    page.Bindings =
        frame::KeyBindingsFromText(page.Settings.Handling.Keys, page.Settings.Handling.PadButtons);
    page.Repeat = frame::RepeatTimingOf(page.Settings.Handling.RepeatDelayMs,
                                        page.Settings.Handling.RepeatIntervalMs);
}

extern "C" {

// The game's key for a key the player pressed (a virtual-key code), 0 for one bound to nothing.
EMSCRIPTEN_KEEPALIVE int vostral_game_key(int key) {
    return ThePage().Bindings.GameKeyOf(key);
}

// The key in place place of action action, 0 for none.
EMSCRIPTEN_KEEPALIVE int vostral_key_at(int action, int place) {
    if (!IsAction(action) || place < 0 || place >= static_cast<int>(frame::KeysPerAction)) return 0;
    return ThePage()
        .Bindings.Keys[static_cast<std::size_t>(action)][static_cast<std::size_t>(place)];
}

// A key's name as the panel shows it; a C string.
EMSCRIPTEN_KEEPALIVE const char* vostral_key_name(int key) {
    return Say(frame::KeyName(key));
}

// Puts key (0: none) in place place of action action; a C string, empty, or why the key was
// refused (who holds it) in the page's language, or what went wrong keeping it.
EMSCRIPTEN_KEEPALIVE const char* vostral_bind_key(int action, int place, int key) {
    if (!IsAction(action) || place < 0 || place >= static_cast<int>(frame::KeysPerAction))
        return "";
    TPage& page = ThePage();
    const frame::TBindResult result =
        frame::BindKey(page.Bindings, static_cast<frame::TPlayAction>(action),
                       static_cast<std::size_t>(place), key);
    if (result.Problem != frame::TBindProblem::None)
        return Say(frame::RefusalText(result, false, TranslatorFor(page.Host.Language)));
    return Say(Keep(page));
}

// The repeat of a held side move: its delay (part 0) or interval (part 1), in ms.
EMSCRIPTEN_KEEPALIVE int vostral_repeat(int part) {
    const frame::TRepeatTiming& repeat = ThePage().Repeat;
    return part == 0 ? repeat.DelayMs : repeat.IntervalMs;
}

// A repeat chosen (a value outside what the settings offer is the default); a C string, empty
// or what went wrong keeping it.
EMSCRIPTEN_KEEPALIVE const char* vostral_set_repeat(int delayMs, int intervalMs) {
    TPage& page = ThePage();
    page.Repeat = frame::RepeatTimingOf(delayMs, intervalMs);
    return Say(Keep(page));
}

// Today's keys and the default repeat back; a C string, empty or what went wrong keeping them.
EMSCRIPTEN_KEEPALIVE const char* vostral_keys_defaults() {
    TPage& page = ThePage();
    page.Bindings = frame::TKeyBindings::Defaults();
    page.Repeat = {};
    return Say(Keep(page));
}

} // extern "C"
