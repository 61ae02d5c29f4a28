// vostral-page-constants > web/page/js/constants.js
//
// Writes the browser page's constants as a JavaScript module: the commands, the changes of the
// view, the keys, the states, the sounds and the tune's calls from the engine's enums; the
// layout, colours, credits, menu, key names, held-button repeat and touch buttons from the
// window plan; and the WebAssembly module's exports as a JSDoc type, which the page's type
// check holds every call to. The page types none of these facts itself.
#include "CaptionPlan.h"
#include "Catalogues.h"
#include "Command.h"
#include "BoardNotes.h"
#include "CreditsPlan.h"
#include "FramePlan.h"
#include "Game.h"
#include "GameHost.h"
#include "GameState.h"
#include "HeldRepeat.h"
#include "HelpPages.h"
#include "HiScore.h"
#include "KeyBindings.h"
#include "Language.h"
#include "MenuPlan.h"
#include "Messages.h"
#include "Options.h"
#include "PagePlan.h"
#include "PanelPlan.h"
#include "Replay.h"
#include "ReplayProblem.h"
#include "VirtualKeys.h"

#include <array>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>

namespace {

using namespace vostral;
namespace plan = vostral::frame;
namespace page = vostral::web;

std::ostream& out = std::cout;

// A string as JavaScript reads it: double quotes, with quotes, backslashes and control
// characters escaped; every other character (the captions' Japanese) as it is, in UTF-8.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string Css(plan::TRgb colour) {
    return "rgb(" + std::to_string(colour.Red) + ", " + std::to_string(colour.Green) + ", " +
           std::to_string(colour.Blue) + ")";
}

template <class T>
int Code(T value) {
    return static_cast<int>(value);
}

using TCodes = std::initializer_list<std::pair<std::string_view, int>>;

void Codes(std::string_view comment, std::string_view name, TCodes codes) {
    out << "/** " << comment << " */\nexport const " << name << " = Object.freeze({\n";
    for (const auto& [key, value] : codes)
        out << "  " << key << ": " << value << ",\n";
    out << "});\n\n";
}

// Why a replay is refused, as the engine names it; the page says it with
// Texts.replayProblemText.
void ReplayProblems() {
    Codes("Why a replay is refused (TReplayProblemId), for Texts.replayProblemText.",
          "ReplayProblem",
          {{"None", Code(TReplayProblemId::None)},
           {"TooLarge", Code(TReplayProblemId::TooLarge)},
           {"CutBeforeHeader", Code(TReplayProblemId::CutBeforeHeader)},
           {"NotAReplay", Code(TReplayProblemId::NotAReplay)},
           {"OtherVersion", Code(TReplayProblemId::OtherVersion)},
           {"HeaderDamaged", Code(TReplayProblemId::HeaderDamaged)},
           {"CutShort", Code(TReplayProblemId::CutShort)},
           {"BytesAfterEnd", Code(TReplayProblemId::BytesAfterEnd)},
           {"Checksum", Code(TReplayProblemId::Checksum)},
           {"NoEndMark", Code(TReplayProblemId::NoEndMark)},
           {"UnknownCommand", Code(TReplayProblemId::UnknownCommand)},
           {"DamagedArgument", Code(TReplayProblemId::DamagedArgument)},
           {"AbsurdClock", Code(TReplayProblemId::AbsurdClock)},
           {"DamagedWallClock", Code(TReplayProblemId::DamagedWallClock)},
           {"AbsurdNameLength", Code(TReplayProblemId::AbsurdNameLength)},
           {"NameCutShort", Code(TReplayProblemId::NameCutShort)},
           {"TickNeverGiven", Code(TReplayProblemId::TickNeverGiven)},
           {"UnknownEvent", Code(TReplayProblemId::UnknownEvent)},
           {"TooManyTicks", Code(TReplayProblemId::TooManyTicks)},
           {"EventsAfterEnd", Code(TReplayProblemId::EventsAfterEnd)},
           {"OutOfStep", Code(TReplayProblemId::OutOfStep)},
           {"ScoreNotReproduced", Code(TReplayProblemId::ScoreNotReproduced)},
           {"ClockPastBound", Code(TReplayProblemId::ClockPastBound)},
           {"TotalNotReproduced", Code(TReplayProblemId::TotalNotReproduced)},
           {"TimeNotReproduced", Code(TReplayProblemId::TimeNotReproduced)},
           {"StageNotReproduced", Code(TReplayProblemId::StageNotReproduced)},
           {"OlderVersion", Code(TReplayProblemId::OlderVersion)},
           {"MatchReplay", Code(TReplayProblemId::MatchReplay)}});
}

void Commands() {
    Codes("The commands of vostral_command (TCommand).", "Command",
          {{"Tick", Code(TCommand::Tick)},
           {"KeyDown", Code(TCommand::KeyDown)},
           {"KeyUp", Code(TCommand::KeyUp)},
           {"Start", Code(TCommand::Start)},
           {"Pause", Code(TCommand::Pause)},
           {"Cancel", Code(TCommand::Cancel)},
           {"Stage", Code(TCommand::Stage)},
           {"HiScore", Code(TCommand::HiScore)},
           {"Help", Code(TCommand::Help)},
           {"Version", Code(TCommand::Version)},
           {"Close", Code(TCommand::Close)},
           {"Daily", Code(TCommand::Daily)},
           {"Assists", Code(TCommand::Assists)},
           {"Lesson", Code(TCommand::Lesson)}});
    Codes("The bits of vostral_changes: what changed since the page last looked (TViewChange).",
          "Change",
          {{"Score", vcScore},
           {"Level", vcLevel},
           {"Time", vcTime},
           {"Gauge", vcGauge},
           {"Stages", vcStages},
           {"State", vcState},
           {"Timer", vcTimer},
           {"Credits", vcCredits},
           {"Board", vcBoard},
           {"Lesson", vcLesson}});
    Codes("The steps of the game cycle, as vostral_state gives them (TGameState).", "State",
          {{"Waiting", gsWaiting},
           {"NextTurn", gsNextTurn},
           {"PairFalling", gsPairFalling},
           {"PairReleased", gsPairReleased},
           {"RowDropping", gsRowDropping},
           {"Promotion", gsPromotion},
           {"CaptureScan", gsCaptureScan},
           {"Removal", gsRemoval},
           {"StageClear", gsStageClear},
           {"Credits", gsCredits},
           {"RankingDue", gsRankingDue}});
    Codes(
        "The sound effects the game plays (TSound).", "Sound",
        {{"Ochi", Code(TSound::Ochi)}, {"Tori", Code(TSound::Tori)}, {"Jama", Code(TSound::Jama)}});
    Codes("The options the page keeps in its store file (TPageOption), for vostral_option.",
          "PageOption",
          {{"MusicVolume", Code(page::TPageOption::MusicVolume)},
           {"EffectsVolume", Code(page::TPageOption::EffectsVolume)},
           {"Muted", Code(page::TPageOption::Muted)},
           {"HighContrast", Code(page::TPageOption::HighContrast)}});
    Codes("The volume sliders' range and step.", "Volume",
          {{"Max", TOptions::MaxVolume}, {"Step", TOptions::VolumeStep}});
    Codes("What the game asks of the tune (TMusicCall).", "Music",
          {{"KeepAlive", Code(page::TMusicCall::KeepAlive)},
           {"Stop", Code(page::TMusicCall::Stop)},
           {"PauseResume", Code(page::TMusicCall::PauseResume)}});
}

void Keys() {
    namespace vk = VirtualKey;
    Codes("Windows virtual-key codes, the keys as the game reads them (VirtualKeys.h).",
          "VirtualKey",
          {{"Backspace", vk::Backspace},
           {"Tab", vk::Tab},
           {"Clear", vk::Clear},
           {"Return", vk::Return},
           {"Shift", vk::Shift},
           {"Control", vk::Control},
           {"Alt", vk::Alt},
           {"Pause", vk::Pause},
           {"CapsLock", vk::CapsLock},
           {"Escape", vk::Escape},
           {"Space", vk::Space},
           {"PageUp", vk::PageUp},
           {"PageDown", vk::PageDown},
           {"End", vk::End},
           {"Home", vk::Home},
           {"Left", vk::Left},
           {"Up", vk::Up},
           {"Right", vk::Right},
           {"Down", vk::Down},
           {"Insert", vk::Insert},
           {"Delete", vk::Delete},
           {"X", vk::X},
           {"Z", vk::Z},
           {"Numpad0", vk::Numpad0},
           {"Numpad5", vk::Numpad5},
           {"Multiply", vk::Multiply},
           {"Add", vk::Add},
           {"Subtract", vk::Subtract},
           {"Decimal", vk::Decimal},
           {"Divide", vk::Divide},
           {"F1", vk::F1}});
    const auto table = [](std::string_view comment, std::string_view name, const auto& keys) {
        out << "/**\n * " << comment
            << "\n * @type {Readonly<Record<string, number>>}\n */\nexport const " << name
            << " = Object.freeze({\n";
        for (const page::TNamedKey& key : keys)
            out << "  " << Quoted(key.Name) << ": " << key.Code << ",\n";
        out << "});\n\n";
    };
    table("The keys a browser names (KeyboardEvent.key).", "NamedKeys", page::NamedKeys);
    table("The keypad's operators by their place (KeyboardEvent.code).", "KeypadOperators",
          page::KeypadOperators);

    using plan::TRepeatTiming;
    out << "/**\n * A held side move repeats: which of the game's keys; after how long and how "
           "often (ms)\n"
           " * by default, and the least and most the settings offer.\n */\n"
           "export const HeldRepeat = Object.freeze({\n  keys: Object.freeze([";
    for (std::size_t i = 0; i < plan::HeldRepeat.Keys.size(); ++i)
        out << (i ? ", " : "") << plan::HeldRepeat.Keys[i];
    out << "]),\n  delay: " << TRepeatTiming::DefaultDelayMs
        << ",\n  interval: " << TRepeatTiming::DefaultIntervalMs
        << ",\n  minDelay: " << TRepeatTiming::MinDelayMs
        << ",\n  maxDelay: " << TRepeatTiming::MaxDelayMs
        << ",\n  minInterval: " << TRepeatTiming::MinIntervalMs
        << ",\n  maxInterval: " << TRepeatTiming::MaxIntervalMs << ",\n});\n\n";

    out << "/**\n * The actions of play the player binds keys to, in the order of the keys panel, "
           "with\n"
           " * their caption (context Keys), and how many keys each may have.\n"
           " * @type {ReadonlyArray<{name: string, caption: string}>}\n */\n"
           "export const PlayActions = Object.freeze([\n";
    for (const plan::TPlayActionPlan& action : plan::PlayActionPlans)
        out << "  { name: " << Quoted(action.Name) << ", caption: " << Quoted(action.Caption)
            << " },\n";
    out << "]);\nexport const KeysPerAction = " << plan::KeysPerAction << ";\n\n";

    out << "/**\n * The touch screen's buttons, by group: a key sent while held, or a command.\n"
           " * @type {ReadonlyArray<{group: 'moves' | 'turns', label: string, name: string, "
           "key: number, command: number}>}\n */\nexport const TouchButtons = Object.freeze([\n";
    for (const page::TTouchButton& button : page::TouchButtons) {
        out << "  { group: '" << (button.Group == page::TTouchGroup::Moves ? "moves" : "turns")
            << "', label: " << Quoted(button.Label) << ", name: " << Quoted(button.Name)
            << ", key: " << button.Key << ", command: " << (button.Key ? 0 : Code(button.Command))
            << " },\n";
    }
    out << "]);\n\n";
}

// A text of the catalogue as the page names it: its context and its source.
std::string TextObject(const TSourceText& source) {
    return "{ context: " + Quoted(source.Context) + ", source: " + Quoted(source.Source) + " }";
}

// The page's notices about itself and its records. The loader's are also written out in
// English as the catalogue has them, for the notices the page shows before its module runs.
void PageNotices() {
    struct TNotice {
        std::string_view Name;
        TSourceText Text;
        bool Early; // shown before the module runs
    };
    static constexpr std::array<TNotice, 23> notices{{
        {"Loading", text::Loading, true},
        {"LoadingPart", text::LoadingPart, true},
        {"LoadingPartSoFar", text::LoadingPartSoFar, true},
        {"LoadingPartsJoined", text::LoadingPartsJoined, true},
        {"LoadFailed", text::LoadFailed, true},
        {"Retry", text::Retry, true},
        {"LoadingAgain", text::LoadingAgain, true},
        {"UpdateReady", text::UpdateReady, true},
        {"UpdateNow", text::UpdateNow, true},
        {"UpdateAfterGame", text::UpdateAfterGame, true},
        {"UpdateAfterOtherTabsGame", text::UpdateAfterOtherTabsGame, true},
        {"Reload", text::Reload, true},
        {"ModuleStopped", text::ModuleStopped, true},
        {"SheetCannotStart", text::SheetCannotStart, false},
        {"SheetNotChanged", text::SheetNotChanged, false},
        {"StoreNotKept", text::StoreNotKept, false},
        {"StoreUnreadable", text::StoreUnreadable, false},
        {"RecordsFileUnmade", text::RecordsFileUnmade, false},
        {"LoadBetweenGames", text::LoadBetweenGames, false},
        {"NotARecordsFile", text::NotARecordsFile, false},
        {"RecordsFileTooLong", text::RecordsFileTooLong, false},
        {"RecordsLoaded", text::RecordsLoaded, false},
        {"RecordsLoadedUnkept", text::RecordsLoadedUnkept, false},
    }};
    out << "/** The page's notices about itself and its records. */\nexport const PageNotice = "
           "Object.freeze({\n";
    for (const TNotice& notice : notices)
        out << "  " << notice.Name << ": " << TextObject(notice.Text) << ",\n";
    out << "});\n\n";
    out << "/**\n * The notices the page may show before its module (and the module's catalogue) "
           "is there,\n * by language code and source text, as the catalogue translates them; "
           "the game's own\n * language is the source itself.\n"
           " * @type {Readonly<Record<string, Readonly<Record<string, string>>>>}\n */\n"
           "export const EarlyTexts = Object.freeze({\n  "
        << Quoted(LanguageCode(TLanguage::English)) << ": Object.freeze({\n";
    const TTranslator& english = TranslatorFor(TLanguage::English);
    for (const TNotice& notice : notices)
        if (notice.Early)
            out << "    " << Quoted(notice.Text.Source) << ": "
                << Quoted(english.Translate(notice.Text)) << ",\n";
    out << "  }),\n});\n/** The game's own language, that of the source texts. */\nexport const "
           "SourceLanguage = "
        << Quoted(LanguageCode(TLanguage::Japanese))
        << ";\n/** The languages' codes, by the argument of their menu item. */\nexport const "
           "LanguageCodes = Object.freeze(["
        << Quoted(LanguageCode(TLanguage::Japanese)) << ", "
        << Quoted(LanguageCode(TLanguage::English))
        << "]);\n/** The help page of each language, in the same order. */\nexport const "
           "HelpPages = Object.freeze(["
        << Quoted(frame::HelpPageFor(TLanguage::Japanese)) << ", "
        << Quoted(frame::HelpPageFor(TLanguage::English)) << "]);\n\n";
}

// The notes over the board, by their kind: each one's band and lines in the frame's pixels.
void BoardNotes() {
    const auto line = [](const plan::TNoteLine& l) {
        return "{ top: " + std::to_string(l.Top) + ", pixels: " + std::to_string(l.Pixels) +
               ", bold: " + (l.Bold ? "true" : "false") + " }";
    };
    out << "/** The notes over the board (the pause, the stage, the chain), by their kind: a band "
           "over the frame (bandAlpha of 255 opaque), then a title and a hint centred across it, set smaller to fit inside "
           "the margins. */\nexport const BoardNotes = Object.freeze({\n  margin: "
        << plan::NoteMargin << ",\n  styles: Object.freeze([\n";
    for (const plan::TNoteStyle& style : plan::NoteStyles) {
        out << "    Object.freeze({ band: { left: " << style.Band.Left << ", top: " << style.Band.Top
            << ", width: " << style.Band.Width << ", height: " << style.Band.Height
            << " }, bandColour: " << Quoted(Css(style.BandColour))
            << ", bandAlpha: " << static_cast<int>(style.BandAlpha)
            << ", textColour: " << Quoted(Css(style.TextColour)) << ", title: " << line(style.Title)
            << ", hint: " << line(style.Hint) << " }),\n";
    }
    out << "  ]),\n});\n\n";
}

void Layout() {
    Codes("The window's sizes in pixels: the frame, the sprites and their sheet, the panel.",
          "Layout",
          {{"FrameSide", plan::FrameSide},
           {"SpriteSide", plan::SpriteSide},
           {"SheetColumns", plan::SheetColumns},
           {"SheetRows", plan::SheetRows},
           {"NextWidth", plan::NextWidth},
           {"NextHeight", plan::NextHeight},
           {"NextTop", plan::NextTop},
           {"PanelWidth", plan::PanelWidth},
           {"GaugeWidth", plan::GaugeWidth},
           {"DisplayWidth", plan::DisplayWidth},
           {"DisplayHeight", plan::DisplayHeight}});
    out << "/** The window's colours. */\nexport const Colours = Object.freeze({\n"
        << "  Window: " << Quoted(Css(plan::WindowColour)) << ",\n"
        << "  PanelText: " << Quoted(Css(plan::PanelTextColour)) << ",\n"
        << "  Ending: " << Quoted(Css(plan::EndingColour)) << ",\n"
        << "  GaugeBar: " << Quoted(Css(plan::GaugeBarColour)) << ",\n"
        << "  GaugeWell: " << Quoted(Css(plan::GaugeWellColour)) << ",\n"
        << "  GaugeFrame: " << Quoted(Css(plan::GaugeFrameColour)) << ",\n});\n\n";

    out << "/** What is written over the board: the lesson's band and the title board's prompt. "
           "*/\nexport const Caption = Object.freeze({\n  Text: "
        << Quoted(Css(plan::CaptionTextColour)) << ",\n  Band: \"rgba("
        << int{plan::CaptionBandColour.Red} << ", " << int{plan::CaptionBandColour.Green} << ", "
        << int{plan::CaptionBandColour.Blue} << ", " << plan::CaptionBandAlpha << " / 255)\""
        << ",\n  Margin: " << plan::CaptionMargin
        << ",\n  LessonPixels: " << plan::LessonCaptionPixels
        << ",\n  LessonLineHeight: " << plan::LessonCaptionLineHeight
        << ",\n  PromptPixels: " << plan::PromptCaptionPixels
        << ",\n  PromptLineHeight: " << plan::PromptCaptionLineHeight
        << ",\n  PromptTop: " << plan::PromptCaptionTop << ",\n});\n\n";

    out << "/** The panel's labels, top to bottom. */\nexport const PanelLabels = "
           "Object.freeze([\n";
    for (const plan::TPanelLabel& label : plan::PanelLabels)
        out << "  { name: " << Quoted(label.Name) << ", caption: " << Quoted(label.Caption)
            << ", top: " << label.Top << " },\n";
    out << "]);\n\n/** The score, level and time displays, in the order of their change bits. */\n"
           "export const PanelDisplays = Object.freeze([\n";
    for (const plan::TPanelDisplay& display : plan::PanelDisplays)
        out << "  { name: " << Quoted(display.Name) << ", first: " << Quoted(display.First)
            << ", top: " << display.Top << " },\n";
    out << "]);\n\n";

    out << "/** The page's files in the module's file system. */\nexport const Files = "
           "Object.freeze({\n  StoreFolder: "
        << Quoted(page::PageStoreFolder) << ",\n  Store: " << Quoted(page::PageStoreFile)
        << ",\n  Loaded: " << Quoted(page::PageLoadedFile)
        << ",\n  Replays: " << Quoted(page::PageReplayFolder) << ",\n});\n\n";
    out << "/** The contexts the translations file the page's texts under. */\nexport const "
           "TextContext = Object.freeze({\n  Menu: "
        << Quoted(context::Menu) << ",\n  Panel: " << Quoted(context::Panel)
        << ",\n  Touch: " << Quoted(context::Touch) << ",\n  Dialog: " << Quoted(context::Dialog)
        << ",\n  Message: " << Quoted(context::Message) << ",\n});\n\n";
    const auto text = TextObject;
    out << "/** The texts of the page's own boxes and of the name dialog's buttons. */\nexport "
           "const "
           "PageText = Object.freeze({\n  Ok: "
        << text(text::Ok) << ",\n  Cancel: " << text(text::Cancel)
        << ",\n  About: " << text(text::AboutCaption) << ",\n  Gauge: " << text(text::GaugeName)
        << ",\n  Board: " << text(text::BoardName) << ",\n  MenuBar: " << text(text::MenuBarName)
        << ",\n  Download: " << text(text::DownloadRecords)
        << ",\n  Load: " << text(text::LoadRecords)
        << ",\n  NameTooLong: " << text(text::NameTooLong)
        << ",\n  NameUnkept: " << text(text::NameUnkept)
        << ",\n  Volume: " << text(text::VolumeTitle)
        << ",\n  MusicVolume: " << text(text::MusicVolumeLabel)
        << ",\n  EffectsVolume: " << text(text::EffectsVolumeLabel)
        << ",\n  Mute: " << text(text::MuteLabel) << ",\n});\n\n";
    out << "/** The world tables' texts: the box, its columns, the questions, the refusals. */\n"
           "export const WorldText = Object.freeze({\n  Caption: "
        << text(text::WorldCaption) << ",\n  Tables: Object.freeze(["
        << text(text::WorldTableCaptions[0]) << ", " << text(text::WorldTableCaptions[1]) << ", "
        << text(text::WorldTableCaptions[2])
        << "]),\n  Unreachable: " << text(text::WorldUnreachable)
        << ",\n  Place: " << text(text::WorldPlaceColumn)
        << ",\n  Name: " << text(text::WorldNameColumn)
        << ",\n  Result: " << text(text::WorldResultColumn)
        << ",\n  Date: " << text(text::WorldDateColumn) << ",\n  Score: " << text(text::WorldScore)
        << ",\n  Seconds: " << text(text::WorldSeconds)
        << ",\n  Offline: " << text(text::WorldOffline) << ",\n  Mine: " << text(text::WorldMine)
        << ",\n  NotRanked: " << text(text::WorldNotRanked)
        << ",\n  Watch: " << text(text::WorldWatch) << ",\n  AskSend: " << text(text::WorldAskSend)
        << ",\n  AskName: " << text(text::WorldAskName)
        << ",\n  RunRefused: " << text(text::WorldRunRefused)
        << ",\n  NameRefused: " << text(text::WorldNameRefused)
        << ",\n  Yes: " << text(text::WorldYes) << ",\n  No: " << text(text::WorldNo)
        << ",\n  TokenNotKept: " << text(text::WorldTokenNotKept) << ",\n});\n\n";
    out << "/** The keys panel's texts, as the window's keys dialog has them. */\nexport const "
           "KeysText = Object.freeze({\n  title: "
        << text(text::KeysTitle) << ",\n  keyboard: " << text(text::KeysKeyboard)
        << ",\n  press: " << text(text::KeysPress) << ",\n  hint: " << text(text::KeysHint)
        << ",\n  defaults: " << text(text::KeysDefaults)
        << ",\n  delay: " << text(text::RepeatDelayLabel)
        << ",\n  interval: " << text(text::RepeatIntervalLabel)
        << ",\n  milliseconds: " << text(text::Milliseconds) << ",\n  none: " << text(text::NoKey)
        << ",\n  context: " << Quoted("Keys") << ",\n});\n\n";
    out << "/** A record keeps a name of this many bytes of code page 932, and its NUL. */\n"
        << "export const NameBytes = " << THiScore::NameBytes - 1 << ";\n\n";
    PageNotices();
    out << "/** The credits over the frame. */\nexport const Credits = Object.freeze({\n"
        << "  lines: " << TGame::EndingLines << ",\n"
        << "  linesPerFrame: " << plan::CreditLinesPerFrame << ",\n"
        << "  headingScale: " << plan::CreditHeadingScale << ",\n"
        << "  headingMark: " << Quoted(std::string(1, plan::CreditHeadingMark)) << ",\n"
        << "  stillSpacing: " << plan::StillCreditSpacing << ",\n});\n\n";
    BoardNotes();
}

std::string_view ActionName(plan::TMenuAction action) {
    switch (action) {
    case plan::TMenuAction::Exit:
        return "exit";
    case plan::TMenuAction::NormalSize:
        return "normalSize";
    case plan::TMenuAction::PieceSet:
        return "pieceSet";
    case plan::TMenuAction::Language:
        return "language";
    case plan::TMenuAction::Statistics:
        return "statistics";
    case plan::TMenuAction::Volume:
        return "volume";
    case plan::TMenuAction::Mute:
        return "mute";
    case plan::TMenuAction::FullScreen:
        return "fullScreen";
    case plan::TMenuAction::HighContrast:
        return "highContrast";
    case plan::TMenuAction::Assist:
        return "assist";
    case plan::TMenuAction::Versus:
        return "versus";
    case plan::TMenuAction::Keys:
        return "keys";
    case plan::TMenuAction::Command:
        break;
    }
    return "command";
}

// The world tables' submenu after the statistics, at depth: its tables and the question
// whether to send ('world' items: the argument is the table, or -1 for the question). The page's
// server is its own origin, so the desktop's address item has no place here.
void WorldMenu(int depth) {
    const std::string indent(static_cast<std::size_t>(depth) * 2 + 2, ' ');
    out << "\n"
        << indent << "{ name: " << Quoted(plan::WorldMenuName)
        << ", caption: " << Quoted(plan::WorldMenuCaption) << ", items: [";
    for (const plan::TWorldItem& item : plan::WorldMenu) {
        if (item.Action == plan::TWorldAction::Server) continue;
        if (item.Action == plan::TWorldAction::Send)
            out << "\n" << indent << "  { separator: true, name: \"mnWorldLine\" },";
        out << "\n"
            << indent << "  { name: " << Quoted(item.Name) << ", caption: " << Quoted(item.Caption)
            << ", action: 'world', command: 0, argument: "
            << (item.Action == plan::TWorldAction::Table ? item.Argument : -1)
            << ", shortcut: \"\", shortcutKey: 0, radio: false, toggle: false },";
    }
    out << "\n" << indent << "] },";
}

void Menu() {
    out << "/**\n"
           " * @typedef {{name: string, caption: string, action: 'command' | 'exit' | "
           "'normalSize' | 'pieceSet' | 'language' | 'statistics' | 'world' | 'volume' | 'mute' |\n"
           " *   'fullScreen' | 'highContrast' | 'assist' | 'versus' | 'keys',\n"
           " *   command: number, argument: number, shortcut: string, shortcutKey: number,\n"
           " *   radio: boolean, toggle: boolean}} MenuItem\n"
           " * @typedef {{separator: true, name: string}} MenuSeparator\n"
           " * @typedef {{name: string, caption: string, items: MenuEntry[]}} Menu\n"
           " * @typedef {MenuItem | MenuSeparator | Menu} MenuEntry\n"
           " */\n\n"
           "/**\n * The menu bar: its menus, their items and the command each sends.\n"
           " * @type {ReadonlyArray<Menu>}\n */\nexport const MenuBar = [";
    int depth = -1;
    const auto close = [&](int to) {
        for (; depth > to; --depth)
            out << "\n" << std::string(static_cast<std::size_t>(depth) * 2, ' ') << "] },";
    };
    for (const plan::TMenuEntry& entry : plan::MenuBar) {
        close(entry.Depth);
        const std::string indent(static_cast<std::size_t>(entry.Depth) * 2 + 2, ' ');
        out << "\n" << indent;
        switch (entry.Kind) {
        case plan::TMenuEntryKind::Menu:
            out << "{ name: " << Quoted(entry.Name) << ", caption: " << Quoted(entry.Caption)
                << ", items: [";
            depth = entry.Depth + 1;
            continue;
        case plan::TMenuEntryKind::Separator:
            out << "{ separator: true, name: " << Quoted(entry.Name) << " },";
            break;
        case plan::TMenuEntryKind::Item:
            out << "{ name: " << Quoted(entry.Name) << ", caption: " << Quoted(entry.Caption)
                << ", action: '" << ActionName(entry.Action) << "', command: "
                << (entry.Action == plan::TMenuAction::Command ? Code(entry.Command) : 0)
                << ", argument: " << entry.Argument << ", shortcut: " << Quoted(entry.ShortcutLabel)
                << ", shortcutKey: " << entry.Shortcut
                << ", radio: " << (entry.Radio ? "true" : "false")
                << ", toggle: " << (plan::IsOptionToggle(entry.Action) ? "true" : "false") << " },";
            break;
        }
        depth = entry.Depth;
        if (entry.Action == plan::TMenuAction::Statistics) WorldMenu(entry.Depth);
    }
    close(0);
    out << "\n];\n\n/** The Start stage items, tags 0 (none) to 10. */\nexport const StageItems = "
        << plan::StageMenuItems << ";\n\n";
    Codes("The bits of vostral_stage_item.", "StageItemBits",
          {{"Visible", page::mbVisible}, {"Checked", page::mbChecked}});
    out << "/** The piece sets' sheets, by the argument of their menu item; the board's picture. "
           "*/\n"
           "export const PieceSheets = Object.freeze([";
    for (const std::string_view name : plan::PieceSheetNames)
        out << Quoted(name) << (name == plan::PieceSheetNames.back() ? "" : ", ");
    out << "]);\nexport const BoardPicture = " << Quoted(plan::BoardPictureName) << ";\n\n";
    out << "/**\n * The pictures drawn larger for screens of more device pixels, by scale (1 to "
        << plan::LargestPictureScale
        << "): the piece sheets\n * by set and the board's picture.\n"
           " * @type {ReadonlyArray<{scale: number, sheets: ReadonlyArray<string>, board: "
           "string}>}\n */\nexport const PictureScales = Object.freeze([\n";
    for (int scale = 1; scale <= plan::LargestPictureScale; ++scale) {
        const auto named = [scale](std::string_view name) {
            return Quoted(scale == 1 ? std::string(name) : plan::AtScale(name, scale));
        };
        out << "  { scale: " << scale << ", sheets: [";
        for (const std::string_view name : plan::PieceSheetNames)
            out << named(name) << (name == plan::PieceSheetNames.back() ? "" : ", ");
        out << "], board: " << named(plan::BoardPictureName) << " },\n";
    }
    out << "]);\n\n";
}

std::string_view WatchActionName(plan::TWatchAction action) {
    using A = plan::TWatchAction;
    switch (action) {
    case A::Open:
        return "open";
    case A::OpenKept:
        return "openKept";
    case A::PauseResume:
        return "pauseResume";
    case A::Slower:
        return "slower";
    case A::Faster:
        return "faster";
    case A::StepBack:
        return "stepBack";
    case A::StepForward:
        return "stepForward";
    case A::ToStart:
        return "toStart";
    case A::ToEnd:
        return "toEnd";
    case A::JumpTo:
        return "jumpTo";
    case A::PlayFromHere:
        return "playFromHere";
    case A::Stop:
        return "stop";
    }
    return "stop";
}

// Watching a replay: the Game menu's items that open one, the submenu of watching with the
// keys bound while a replay is on show, the texts of the panel's line and the boxes, and the
// link's key. The page's module takes the action codes (vostral_watch).
void Watch() {
    const auto item = [](const plan::TWatchItem& entry) {
        return "{ name: " + Quoted(entry.Name) + ", caption: " + Quoted(entry.Caption) +
               ", action: '" + std::string(WatchActionName(entry.Action)) +
               "', code: " + std::to_string(Code(entry.Action)) +
               ", shortcut: " + Quoted(entry.ShortcutLabel) +
               ", shortcutKey: " + std::to_string(entry.Shortcut) + " }";
    };
    out << "/**\n * Watching a replay: the items that open one, the watching submenu (its keys "
           "bound "
           "only while\n * a replay is on show), the texts of its line and boxes (context "
        << Quoted(context::Watch)
        << "), the link's key.\n */\nexport const Watch = Object.freeze({\n"
        << "  open: " << item(plan::OpenReplayItem)
        << ",\n  openKept: " << item(plan::KeptReplaysItem)
        << ",\n  menuName: " << Quoted(plan::WatchMenuName)
        << ",\n  menuCaption: " << Quoted(plan::WatchMenuCaption)
        << ",\n  share: { name: " << Quoted(page::ShareReplayName)
        << ", caption: " << Quoted(page::ShareReplayCaption) << " },\n  items: Object.freeze([\n";
    for (const plan::TWatchItem& entry : plan::WatchMenu)
        out << "    " << item(entry) << ",\n";
    out << "  ]),\n  linkKey: " << Quoted(page::ReplayLinkKey)
        << ",\n  maxFileBytes: " << TReplayFormat::MaxFileBytes
        << ",\n  lineTop: " << plan::WatchLineTop << ",\n  linePixels: " << plan::WatchLinePixels
        << ",\n  context: " << Quoted(context::Watch) << ",\n  texts: Object.freeze({\n";
    const std::pair<std::string_view, TSourceText> texts[] = {
        {"replay", text::ReplayCaption},          {"paused", text::PausedCaption},
        {"practice", text::PracticeCaption},      {"noName", text::NoNameCaption},
        {"refused", text::ReplayRefusedCaption},  {"underWay", text::GameUnderWayText},
        {"chooseTitle", text::ChooseReplayTitle}, {"chooseLabel", text::ChooseReplayLabel},
        {"noneKept", text::NoKeptReplays},        {"linkCopied", text::LinkCopied},
        {"linkNotCopied", text::LinkNotCopied},   {"notBase64", text::LinkNotBase64},
        {"notKept", text::ReplaysNotKept},        {"barName", text::WatchBarName},
        {"position", text::WatchPositionName},
    };
    for (const auto& [key, source] : texts)
        out << "    " << key << ": " << Quoted(source.Source) << ",\n";
    out << "  }),\n});\n\n";
}

// The functions of the WebAssembly module that the page calls, with their types: addresses
// and C strings are numbers into the module's memory.
void ModuleType() {
    out << R"(/**
 * The WebAssembly module made by createVostral, as the page calls it.
 * @typedef {object} VostralModule
 * @property {() => number} _vostral_start the kept records read; a C string, empty or the failure
 * @property {(sheet: number, sheetWidth: number, sheetHeight: number, board: number,
 *   boardWidth: number, boardHeight: number, scale: number) => number} _vostral_pictures 1 if the
 *   sheet fits the layout at that scale
 * @property {(command: number, argument: number) => void} _vostral_command
 * @property {(closing: number) => void} _vostral_closing 1 while the page goes, 0 when it is back
 * @property {(id: number, first: number, second: number) => number} _vostral_replay_problem why a
 *   replay was refused (the engine's problem and its numbers) in the page's language; a C string
 * @property {() => number} _vostral_state
 * @property {() => number} _vostral_timer_enabled
 * @property {() => number} _vostral_timer_interval
 * @property {() => number} _vostral_gauge
 * @property {(which: number) => number} _vostral_display a C string
 * @property {() => number} _vostral_changes bits of Change
 * @property {(tag: number) => number} _vostral_stage_item 1 visible, 2 checked
 * @property {(width: number, height: number) => number} _vostral_fit_panel the address of
 *   three doubles: the board's side, the panel's width and the scale of the panel's lengths
 * @property {() => number} _vostral_draw_ahead 1 when the falling pieces were drawn ahead
 *   into a new frame
 * @property {() => number} _vostral_frame the address of the RGBA frame
 * @property {() => number} _vostral_next the address of the RGBA next pair
 * @property {() => number} _vostral_show_ending
 * @property {(i: number, lineHeight: number) => number} _vostral_ending_line_top
 * @property {(i: number) => number} _vostral_ending_line a C string
 * @property {() => number} _vostral_board_notes how many notes the frame carries, planned now
 * @property {(i: number) => number} _vostral_board_note_kind note i's index in BoardNotes.styles
 * @property {(i: number, part: number) => number} _vostral_board_note_words a C string: note i's
 *   title (0) or hint (1), empty for none
 * @property {(touch: number) => number} _vostral_caption_place 0 none, 1 the lesson's band, 2 the prompt
 * @property {(touch: number) => number} _vostral_caption a C string: what is written over the board
 * @property {() => number} _vostral_lesson_step the lesson's step, 0 outside it
 * @property {() => number} _vostral_lesson_offer 1 when the first start's offer of the lesson was
 *   answered just now and kept in the store file
 * @property {() => number} _vostral_about a C string
 * @property {(part: number) => number} _vostral_statistics a C string: the statistics box's caption (0) or text (1)
 * @property {() => number} _vostral_world_run_size the bytes of the ended run that goes to the world tables, 0 for none
 * @property {() => number} _vostral_world_run the address of that run's replay
 * @property {() => void} _vostral_world_run_taken
 * @property {(body: number) => number} _vostral_world_keep_seed POST /seed's answer kept for the next game; 0 if it is the last game's seed again
 * @property {() => number} _vostral_world_has_seed
 * @property {() => number} _vostral_world_answer_bytes the most bytes of an answer the page reads
 * @property {(kind: number) => number} _vostral_world_table_path a C string
 * @property {(firstName: number) => number} _vostral_world_submit_path a C string
 * @property {(token: number) => number} _vostral_world_is_token
 * @property {(status: number, body: number) => number} _vostral_world_judge a C string: the
 *   outcome, the new token and the reason, at tabs
 * @property {(kind: number, body: number, ownName: number) => number} _vostral_world_table a C
 *   string: the rows' lines at tabs, then "mine"'s; empty for no table
 * @property {(part: number) => number} _vostral_world_settings a C string: the consent (0), the name (1), the token (2)
 * @property {(consent: number, name: number, token: number) => number} _vostral_world_save a C
 *   string, empty or the failure
 * @property {(character: number) => number} _vostral_name_char_bytes
 * @property {() => number} _vostral_write_store a C string, empty or the failure
 * @property {(path: number) => number} _vostral_load_records a C string, empty or the failure
 * @property {() => number} _vostral_take_kept_records another tab's kept records merged in; a C
 *   string, empty or the failure
 * @property {(preferences: number) => number} _vostral_language the page's language: a C string, "ja" or "en"
 * @property {(language: number) => number} _vostral_choose_language a C string, empty or the failure
 * @property {(which: number) => number} _vostral_option an option the store file keeps (PageOption)
 * @property {(music: number) => number} _vostral_gain the share of its full level the tune (1) or
 *   the effects (0) sound at
 * @property {(music: number, effects: number, muted: number, highContrast: number, keep: number) => number}
 *   _vostral_set_options a C string, empty or the failure to keep them
 * @property {() => number} _vostral_assists the assists on, bits of Assist
 * @property {(assists: number) => number} _vostral_keep_assists a C string, empty or the failure
 * @property {(context: number, source: number) => number} _vostral_translate a C string
 * @property {(key: number) => number} _vostral_game_key the game's key for a key pressed, 0 for one bound to nothing
 * @property {(action: number, place: number) => number} _vostral_key_at the key in that place, 0 for none
 * @property {(key: number) => number} _vostral_key_name a C string
 * @property {(action: number, place: number, key: number) => number} _vostral_bind_key a C
 *   string, empty, or why the key was refused, or what went wrong keeping it
 * @property {(part: number) => number} _vostral_repeat the held move's delay (0) or interval (1), in ms
 * @property {(delay: number, interval: number) => number} _vostral_set_repeat a C string, empty or the failure
 * @property {() => number} _vostral_keys_defaults today's keys back; a C string, empty or the failure
 * @property {() => number} _vostral_replays_start the kept replays' shelf opened; a C string, empty or the failure
 * @property {(rowsToo: number) => number} _vostral_drop_replay_for_room the kept replay removed to
 *   make room in the storage (the oldest last game, then with rowsToo a row's); a C string, its
 *   file or empty
 * @property {() => number} _vostral_kept_replays the kept replays, one "label\\tfile" line each; a C string
 * @property {(file: number) => number} _vostral_watch_kept watches a kept replay; a C string, empty or why not
 * @property {(bytes: number, size: number, whole: number) => number} _vostral_watch_open watches
 *   replay bytes (the first size of whole); a C string, empty or why they were refused
 * @property {(action: number) => number} _vostral_watch an action of Watch.items; a C string, empty or
 *   a text for a box
 * @property {(elapsedMs: number) => void} _vostral_watch_advance
 * @property {(ms: number) => void} _vostral_watch_seek
 * @property {() => number} _vostral_watching 1 while a replay is on show
 * @property {() => number} _vostral_watch_now where the watch stands, in ms
 * @property {() => number} _vostral_watch_length
 * @property {() => number} _vostral_watch_paused
 * @property {() => number} _vostral_watch_line the panel's line; a C string
 * @property {() => number} _vostral_watch_file the watched replay's bytes
 * @property {() => number} _vostral_watch_file_size
 * @property {() => number} _vostral_watch_hash the hash of what is on show; a C string of 16 hex digits
 * @property {(line: number) => number} [_vostral_sim] the test module's scenario reader
 * @property {(simulated: number) => void} [_vostral_sim_show]
 * @property {() => void} [_vostral_sim_board_to_page]
 * @property {() => void} [_vostral_test_abort]
 * @property {(bytes: number, size: number) => number} [_vostral_test_replay] a C string: the
 *   line vostral-sim --replay prints for the replay, or "error: " and why it was refused
 * @property {() => number} [_vostral_test_write_replay] the size of the replay file of the page's
 *   last ended game, 0 for none
 * @property {() => number} [_vostral_test_replay_file] where that file's bytes are
 * @property {(size: number) => number} _malloc
 * @property {(address: number) => void} _free
 * @property {(address: number) => string} UTF8ToString
 * @property {(text: string, address: number, size: number) => void} stringToUTF8
 * @property {(text: string) => number} lengthBytesUTF8
 * @property {Uint8Array} HEAPU8
 * @property {VostralFiles} FS the module's file system (the part the page uses)
 * @property {(command: number, argument: number) => Promise<void> | null} vostralCall
 */

/**
 * @typedef {object} VostralFiles
 * @property {((path: string) => Uint8Array<ArrayBuffer>) &
 *   ((path: string, options: {encoding: 'utf8'}) => string)} readFile
 * @property {(path: string, data: Uint8Array | string) => void} writeFile
 * @property {(path: string) => void} unlink
 * @property {(path: string) => void} mkdirTree
 * @property {(path: string) => string[]} readdir
 */

/**
 * The loader's factory, vostral.js's default export.
 * @typedef {(settings: object) => Promise<VostralModule>} CreateVostral
 */
)";
}

} // namespace

int main() {
    out << "// Made by tools/pageconst (vostral-page-constants) from the engine's enums and the "
           "window plan\n// (src/frame, web/host/plan); do not edit. A test checks that it is "
           "current.\n\n";
    Commands();
    ReplayProblems();
    Keys();
    Layout();
    Menu();
    Watch();
    ModuleType();
    return out.good() ? 0 : 1;
}
