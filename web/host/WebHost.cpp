/*
 * Turns the engine's host calls into calls on the page's JavaScript object, and composes the
 * frames the page shows. Drawing goes through the game last given to Show: DrawBoard composes it
 * and signals the page, while DrawAhead composes between ticks and leaves the signal to its
 * caller. Both share Lead, which records what the last composed frame holds. The message and name
 * dialogs suspend the engine until the page's promise settles; the other page calls return at
 * once.
 */
#include "WebHost.h"

#include "PagePlan.h"

#include "Catalogues.h"
#include "Messages.h"

#include <emscripten.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

namespace vostral::web {

namespace {

// The page's side of the host, in js/host-bridge.js: Module.vostralPage.
EM_JS(void, PageFrame, (), { Module.vostralPage.frame(); });
EM_JS(void, PageSound, (int sound), { Module.vostralPage.playSound(sound); });
EM_JS(void, PageMusic, (int what), { Module.vostralPage.music(what); });
EM_JS(void, PageStoreWritten, (), { Module.vostralPage.storeWritten(); });
EM_JS(void, PageStoreFailed, (const char* what),
      { Module.vostralPage.storeFailed(UTF8ToString(what)); });

// The two calls that wait for the player: the page opens its modal dialog, and the engine
// goes on when the player has closed it.
EM_ASYNC_JS(void, PageMessage, (const char* caption, const char* text),
            { await Module.vostralPage.showMessage(UTF8ToString(caption), UTF8ToString(text)); });
// The text the dialog gives back, as a string the caller frees; a null for a cancel.
EM_ASYNC_JS(char*, PageInput, (const char* title, const char* caption, const char* text), {
    const answer = await Module.vostralPage.enterName(UTF8ToString(title), UTF8ToString(caption),
                                                      UTF8ToString(text));
    if (answer == null) return 0;
    const size = lengthBytesUTF8(answer) + 1;
    const copy = _malloc(size);
    stringToUTF8(answer, copy, size);
    return copy;
});

} // namespace

TWallClock TWebHost::WallClock() {
    // The seed stands in for the whole reading, milliseconds included, so repeated readings agree
    // while it is set.
    if (BoardSeed) return {*BoardSeed, 0};
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // 1500 ms since the epoch gives second 1 and 500 ms.
    return {ms / 1000, static_cast<int>(ms % 1000)};
}

std::int64_t TWebHost::MonotonicMs() {
    return static_cast<std::int64_t>(std::floor(emscripten_get_now()));
}

void TWebHost::DrawBoard() {
    if (!Shown) return;
    // Composed without a lead, so the record must say so, or DrawAhead would compare against a
    // frame no longer on show.
    Lead = {};
    Compositor.ComposeFrame(*Shown);
    Compositor.ComposeNext(*Shown);
    PageFrame();
}

bool TWebHost::DrawAhead() {
    if (!Shown) return false;
    const frame::TFallLead lead = frame::FallLead(Shown->View(), MonotonicMs());
    if (lead == Lead) return false;
    Lead = lead;
    Compositor.ComposeFrame(*Shown, Lead);
    return true;
}

void TWebHost::Show(const TGame& game) {
    // Only the address is kept: the game must outlive its time on show.
    Shown = &game;
    BoardLook.Forget();
    DrawBoard();
}

void TWebHost::ShowMessage(const TMessage& message) {
    if (Closing) return;
    const TRenderedMessage shown = RenderMessage(message, TranslatorFor(Language));
    // The text from BoxText is a temporary that lives until this full expression ends, so it
    // outlasts the wait.
    PageMessage(shown.Caption.c_str(), BoxText(shown).c_str());
}

std::string TWebHost::EnterName(const TMessage& title) {
    if (Closing) return LastConfirmed;
    const TTranslator& translator = TranslatorFor(Language);
    const std::string t = RenderMessage(title, translator).Caption;
    const std::string prompt = translator.Translate(text::NamePrompt);
    char* answer = PageInput(t.c_str(), prompt.c_str(), LastConfirmed.c_str());
    // An empty answer is not a cancel: it arrives as a non-null "" and replaces the remembered
    // name.
    if (answer) {
        LastConfirmed = answer;
        std::free(answer);
    }
    return LastConfirmed;
}

void TWebHost::PlaySound(TSound sound) {
    PageSound(static_cast<int>(sound));
}

void TWebHost::KeepMusicAlive() {
    PageMusic(static_cast<int>(TMusicCall::KeepAlive));
}

void TWebHost::StopMusic() {
    PageMusic(static_cast<int>(TMusicCall::Stop));
}

void TWebHost::PauseResumeMusic() {
    PageMusic(static_cast<int>(TMusicCall::PauseResume));
}

void TWebHost::StoreWritten(const char* what) {
    if (what)
        PageStoreFailed(what);
    else
        PageStoreWritten();
}

} // namespace vostral::web
