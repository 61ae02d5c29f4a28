// The module's entry points for the page's scripts (js/engine.js). Commands that may open a
// dialog run through vostral_command, which the page calls asynchronously; everything else
// returns at once. The store's entry points are in PageStore.cpp.
//
// This file, the engine and the dialogs are compiled without C++ exceptions: Asyncify cannot
// suspend the game inside a call that the exception support routes through JavaScript.
#include "Page.h"

#include "BoardNotes.h"
#include "CaptionPlan.h"
#include "Catalogues.h"
#include "GameView.h"
#include "PagePlan.h"
#include "PanelPlan.h"
#include "Render.h"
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

// The game on show: the page's own, or one that a test has set up.
TGameView Shown() {
    return Made->Host.Shown->View();
}

// Text for the page's scripts: NUL-ended UTF-8 in a buffer that lives until the next call.
template <std::size_t N>
const char* Terminated(std::array<char, N>& out, std::string_view text) {
    const std::size_t length = std::min(text.size(), out.size() - 1);
    std::copy_n(text.data(), length, out.data());
    out[length] = '\0';
    return out.data();
}

} // namespace

TPage& vostral::web::ThePage() {
    return *Made;
}

TPage& vostral::web::MakePage() {
    Made = std::make_unique<TPage>();
    return *Made;
}

extern "C" {

// The piece sheet and the board picture as RGBA pixels, both drawn at scale (1, 2 or 3 device
// pixels to a pixel of the game), at which the frames are composed from now on; a board picture
// of width 0 means none. Returns 0, changing nothing, if the sheet does not have the layout of
// 14 × 4 tiles at that scale.
EMSCRIPTEN_KEEPALIVE int vostral_pictures(const TPixel* sheet, int sheetWidth, int sheetHeight,
                                          const TPixel* board, int boardWidth, int boardHeight,
                                          int scale) {
    const auto pixels = [](const TPixel* picture, int width, int height) {
        return TPicture{std::span(picture, picture && width > 0 && height > 0
                                               ? static_cast<std::size_t>(width * height)
                                               : 0),
                        width, height};
    };
    if (!Made->Host.Compositor.UsePictures(pixels(sheet, sheetWidth, sheetHeight),
                                           pixels(board, boardWidth, boardHeight), scale))
        return 0;
    Made->Host.DrawBoard();
    return 1;
}

// Every command of the page reaches the game through its one entry, recorded; the help page
// and the version box, which the game hands back, the page opens itself.
EMSCRIPTEN_KEEPALIVE void vostral_command(int command, int argument) {
    if (command < static_cast<int>(TCommand::Tick) || command > static_cast<int>(LastCommand))
        return;
    const auto given = static_cast<TCommand>(command);
    // While a replay is on show the page's game waits: its keys and timer are the watch's.
    if (Made->Watcher.TakesCommand(given)) return;
    BeginWorldBoard(*Made, given);
    BeforeCommand(*Made, given, argument);
    Made->Game.Command(given, argument);
    EndWorldBoard(*Made);
    AfterCommand(*Made);
}

// The page is going (closing is 1: its tab closed, or the browser put it away) or came back
// (0: shown again from the browser's history). While it goes no box opens and the name dialog
// answers as a cancelled one; the page then sends Close, which ranks a finished run still
// waiting, as a window that closes ranks it.
EMSCRIPTEN_KEEPALIVE void vostral_closing(int closing) {
    Made->Host.Closing = closing != 0;
}

// What the window's controls show, read after every command. The state, the timer and the
// Stage menu are the page's own game's, which the page drives; the displays, the gauge and
// the credits are those of the game on show.
EMSCRIPTEN_KEEPALIVE int vostral_state() {
    return Made->Game.View().State();
}
EMSCRIPTEN_KEEPALIVE int vostral_timer_enabled() {
    return Made->Game.View().Timer().Enabled ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int vostral_timer_interval() {
    return Made->Game.View().Timer().Interval;
}
EMSCRIPTEN_KEEPALIVE int vostral_gauge() {
    return Shown().Gauge();
}
// The score, level and time displays, 0 to 2, as NUL-ended UTF-8.
EMSCRIPTEN_KEEPALIVE const char* vostral_display(int which) {
    static std::array<std::array<char, 32>, 3> texts{};
    const TGameView view = Shown();
    const std::string_view text = which == 0   ? view.Score()
                                  : which == 1 ? view.Level()
                                               : view.Time();
    return Terminated(texts[static_cast<std::size_t>(which == 0 ? 0 : which == 1 ? 1 : 2)], text);
}
// Which of the window's controls changed since the last call, as the game's view counts them:
// bits 0 to 2 the score, level and time displays, bit 3 the gauge, bit 4 the Stage menu,
// bit 5 the state, bit 6 the timer (for the line that says the game waits), bit 9 the lesson's
// step or the title board's prompt. The page reads only
// what changed, so that a tick during play makes no garbage in the page's scripts.
EMSCRIPTEN_KEEPALIVE int vostral_changes() {
    constexpr std::uint32_t shownBits = vcScore | vcLevel | vcTime | vcGauge;
    constexpr std::uint32_t ownBits = vcStages | vcState | vcTimer | vcLesson;
    const std::uint32_t changes = Made->Host.BoardLook.Changes(Shown(), shownBits) |
                                  Made->ControlsLook.Changes(Made->Game.View(), ownBits);
    return static_cast<int>(changes);
}

// The Stage menu: whether item tag is visible and checked, as TMenuItemBits.
EMSCRIPTEN_KEEPALIVE int vostral_stage_item(int tag) {
    if (tag < 0 || tag > TGame::LastStage) return 0;
    const TMenuItemModel& item = Made->Game.View().StageItem(tag);
    return (item.Visible ? mbVisible : 0) | (item.Checked ? mbChecked : 0);
}

// The board's side, the panel's width and the scale of the panel's lengths for a client area of
// width × height CSS pixels, as the window lays them out (frame::FitPanel): three doubles that
// live until the next call.
EMSCRIPTEN_KEEPALIVE const double* vostral_fit_panel(int width, int height) {
    static std::array<double, 3> fitted{};
    const frame::TPanelFit fit = frame::FitPanel(width, height);
    fitted = {static_cast<double>(fit.BoardSide), static_cast<double>(fit.Width), fit.Scale};
    return fitted.data();
}

// The page's own game on show with its pieces falling: they are drawn as far ahead as the time
// since the last tick takes them. Returns 1 when the frame was composed again (the page puts it
// on its canvas), 0 when it stands as it was; a replay on show moves by its own clock.
EMSCRIPTEN_KEEPALIVE int vostral_draw_ahead() {
    if (Made->Host.Shown != &Made->Game || Made->Watcher.Watching()) return 0;
    return Made->Host.DrawAhead() ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE const TPixel* vostral_frame() {
    return Made->Host.Compositor.Frame();
}
EMSCRIPTEN_KEEPALIVE const TPixel* vostral_next() {
    return Made->Host.Compositor.Next();
}

// The credits: whether frames carry them, and where and what line i is.
EMSCRIPTEN_KEEPALIVE int vostral_show_ending() {
    return Shown().CreditsShown() ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE int vostral_ending_line_top(int i, int lineHeight) {
    return frame::CreditLineTop(Shown().CreditsTop(), i, lineHeight);
}
EMSCRIPTEN_KEEPALIVE const char* vostral_ending_line(int i) {
    static std::array<char, 64> line{};
    if (i < 0 || i >= TGame::EndingLines) return Terminated(line, "");
    return Terminated(line, Shown().CreditLine(i));
}

// The notes over the board of the game on show (BoardNotes.h), planned and put into words in
// the page's language by vostral_board_notes, which returns how many there are; then note i's
// kind (its index in BoardNotes.styles) and its words: part 0 its title, 1 its hint.
namespace {
frame::TBoardNotes PlannedNotes;
std::array<frame::TNoteWords, frame::BoardNoteKinds> PlannedWords;
} // namespace

EMSCRIPTEN_KEEPALIVE int vostral_board_notes() {
    PlannedNotes = frame::PlanBoardNotes(Shown());
    const auto& translator = TranslatorFor(Made->Host.Language);
    for (int i = 0; i < PlannedNotes.Count; ++i)
        PlannedWords[static_cast<std::size_t>(i)] =
            frame::NoteWords(PlannedNotes.Notes[static_cast<std::size_t>(i)], translator);
    return PlannedNotes.Count;
}
EMSCRIPTEN_KEEPALIVE int vostral_board_note_kind(int i) {
    if (i < 0 || i >= PlannedNotes.Count) return -1;
    return static_cast<int>(PlannedNotes.Notes[static_cast<std::size_t>(i)].Kind);
}
EMSCRIPTEN_KEEPALIVE const char* vostral_board_note_words(int i, int part) {
    if (i < 0 || i >= PlannedNotes.Count) return "";
    const frame::TNoteWords& words = PlannedWords[static_cast<std::size_t>(i)];
    return (part == 0 ? words.Title : words.Hint).c_str();
}

// What is written over the board of the game on show (CaptionPlan.h): where, and the text in
// the page's language; touch: the page shows its touch buttons.
// The lesson's step of the page's own game, 0 outside the lesson.
EMSCRIPTEN_KEEPALIVE int vostral_lesson_step() {
    return Made->Game.View().LessonStep();
}

// The first start's offer of the lesson goes under the prompt, a line of its own after "\n".
EMSCRIPTEN_KEEPALIVE int vostral_caption_place(int touch) {
    const bool offer = !Made->Settings.LessonOffered;
    return static_cast<int>(frame::BoardCaption(Shown(), touch != 0, offer).Place);
}
EMSCRIPTEN_KEEPALIVE const char* vostral_caption(int touch) {
    static std::string caption;
    const frame::TBoardCaption shown =
        frame::BoardCaption(Shown(), touch != 0, !Made->Settings.LessonOffered);
    const TTranslator& translation = TranslatorFor(Made->Host.Language);
    caption.clear();
    if (shown.Place != frame::TCaptionPlace::None) caption = translation.Translate(shown.Text);
    if (shown.Offer) caption += '\n' + translation.Translate(shown.OfferText);
    return caption.c_str();
}

// A text of the page (a caption, a button, a notice) in the page's language: the source text
// in its context, as translations/*.ts file it.
EMSCRIPTEN_KEEPALIVE const char* vostral_translate(const char* context, const char* source) {
    static std::string translated;
    translated = TranslatorFor(Made->Host.Language).Translate({context, source});
    return translated.c_str();
}

// Why a replay was refused (a TReplayProblemId and its two numbers, as the engine gives them)
// in the page's language, as a clause after the file's name.
EMSCRIPTEN_KEEPALIVE const char* vostral_replay_problem(int id, double first, double second) {
    static std::string said;
    const TReplayProblem problem{.Id = static_cast<TReplayProblemId>(id),
                                 .First = static_cast<std::int64_t>(first),
                                 .Second = static_cast<std::int64_t>(second)};
    said = id < 0 || id > static_cast<int>(LastReplayProblem)
               ? std::string()
               : RenderReplayProblem(problem, TranslatorFor(Made->Host.Language));
    return said.c_str();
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
