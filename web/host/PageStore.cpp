// The module's entry points that read and write the store file, and the host's keeping of
// the record. The store reports a damaged file by throwing, so this file is compiled with C++
// exceptions; nothing here waits for the player.
#include "Page.h"

#include "CaptionPlan.h"
#include "Catalogues.h"
#include "HiScoreBytes.h"
#include "HiScoreMerge.h"
#include "Language.h"
#include "Registry.h"
#include "RegistryFile.h"
#include "Render.h"
#include "WorldSettings.h"

#include <emscripten.h>

#include <string>

using namespace vostral;
using namespace vostral::web;

namespace {

std::string LastError;

const char* Failure(const std::exception& error) {
    LastError = error.what();
    return LastError.c_str();
}

// Module.vostralPage.storeRead(): the store file becomes the text the browser keeps now, which
// another tab of the page may have written since this one last read or wrote it.
EM_JS(void, PageStoreRead, (), { Module.vostralPage.storeRead(); });
// Module.vostralPage.storeDamaged(): the kept text cannot be read; the page keeps it aside.
EM_JS(void, PageStoreDamaged, (), { Module.vostralPage.storeDamaged(); });

// The store file as the browser keeps it now, opened to be written: every write starts from
// it, so that no other tab's rows or settings are written over. A kept text that another hand
// damaged meanwhile is kept aside, and the write starts afresh from what this tab holds.
TRegistryFile KeptStore() {
    PageStoreRead();
    try {
        return TRegistryFile(StoreFile);
    } catch (const ERegistryException&) {
        PageStoreDamaged();
        return TRegistryFile(StoreFile, TRegistryFile::TStartEmpty{});
    }
}

// The record held with the one the store holds merged in, as a window merges its record under
// the store's lock before it saves (SettingsFile.h): two tabs that end their games at once keep
// both rows, whichever writes first.
void MergeKept(TRegistryFile& store, THiScore& record) {
    THiScore stored{};
    if (ReadHiScore(store, stored)) record = MergeHiScores(record, stored);
}

} // namespace

// The page then copies the store file into the browser's storage, as after a language chosen.
std::string vostral::web::KeepHandling(TPage& page) {
    try {
        TRegistryFile store = KeptStore();
        SaveHandling(store, page.Settings.Handling);
    } catch (const std::exception& error) {
        return error.what();
    }
    return {};
}

// The record is written the moment it changes, merged with what another tab kept meanwhile. If
// the browser refuses it, the page says so and the record stays in memory, to be tried again
// with the next change.
void TWebHost::HiScoreChanged(THiScore& record) {
    const THiScore entered = record;
    try {
        TRegistryFile store = KeptStore();
        MergeKept(store, record);
        SaveHiScore(store, record);
        StoreWritten(nullptr);
    } catch (const std::exception& error) {
        StoreWritten(error.what());
    }
    // Another tab may have unlocked more stages: the menu offers them too.
    ThePage().Game.ReplaceRecord(THiScore(record));
    // The row is in the record held, kept or to be kept later: its replay is kept either way.
    KeepRowReplay(ThePage(), entered, record);
}

// A finished game's figures go into the store file's statistics at once, added to what the
// browser keeps now, so that another tab's games count too, as the window adds them; if the
// browser refuses the file, they wait for the next game's save.
void TWebHost::RunEnded(const TRunFigures& figures) {
    AddStatistics(UnsavedStatistics, StatisticsOfRun(figures));
    try {
        TRegistryFile store = KeptStore();
        AddStatistics(store, UnsavedStatistics);
        UnsavedStatistics = {};
        StoreWritten(nullptr);
    } catch (const std::exception& error) {
        StoreWritten(error.what());
    }
}

extern "C" {

// Makes the game and reads the store file; returns "" or what went wrong with the store, in
// which case the game starts with the records of a first start.
EMSCRIPTEN_KEEPALIVE const char* vostral_start() {
    TPage& page = MakePage();
    page.Host.Shown = &page.Game;
    const char* result = "";
    THiScore record = page.Game.Record();
    try {
        TRegistryFile store(StoreFile);
        LoadSettings(store, page.Settings, record);
    } catch (const std::exception& error) {
        record = THiScore{};
        ClearHiScore(record);
        result = Failure(error);
    }
    ReadHandling(page);
    page.Game.ReplaceRecord(record);
    page.Host.Compositor.UseHighlights(frame::HighlightsFor(page.Settings.Options.HighContrast));
    // The assists the player keeps on, from the first game.
    page.Game.Command(TCommand::Assists, page.Settings.Assists);
    page.Host.DrawBoard();
    return result;
}

// An option the store file keeps (a TPageOption): a volume, or 1 for an option that is on.
EMSCRIPTEN_KEEPALIVE int vostral_option(int which) {
    const TOptions& options = ThePage().Settings.Options;
    switch (static_cast<TPageOption>(which)) {
    case TPageOption::MusicVolume:
        return options.MusicVolume;
    case TPageOption::EffectsVolume:
        return options.EffectsVolume;
    case TPageOption::Muted:
        return options.Muted ? 1 : 0;
    case TPageOption::HighContrast:
        return options.HighContrast ? 1 : 0;
    }
    return 0;
}

// The share of its full level the tune (music 1) or the effects sound at, as on the desktop.
EMSCRIPTEN_KEEPALIVE double vostral_gain(int music) {
    const TOptions& options = ThePage().Settings.Options;
    return music != 0 ? MusicGain(options) : EffectsGain(options);
}

// The player changed the options: the frames are drawn with their highlights from now on, and
// the store file keeps them unless keep is 0 (a volume heard while its slider moves). Returns ""
// or what went wrong while keeping them.
EMSCRIPTEN_KEEPALIVE const char* vostral_set_options(int music, int effects, int muted,
                                                     int highContrast, int keep) {
    TPage& page = ThePage();
    TOptions& options = page.Settings.Options;
    options.MusicVolume = ClampVolume(music);
    options.EffectsVolume = ClampVolume(effects);
    options.Muted = muted != 0;
    options.HighContrast = highContrast != 0;
    page.Host.Compositor.UseHighlights(frame::HighlightsFor(options.HighContrast));
    page.Host.DrawBoard();
    if (keep == 0) return "";
    options.Kept = true;
    try {
        TRegistryFile store = KeptStore();
        SaveOptions(store, options);
    } catch (const std::exception& error) {
        return Failure(error);
    }
    return "";
}

// The page's language: the player's choice kept in the store file, or else the browser's
// preferred languages (navigator.languages joined by colons), chosen by the desktop's rule.
// Returns its code, "ja" or "en", for the page's <html lang>.
EMSCRIPTEN_KEEPALIVE const char* vostral_language(const char* preferences) {
    TPage& page = ThePage();
    page.Host.Language = LanguageFromCode(page.Settings.Language)
                             .value_or(LanguageFromPreferences(preferences ? preferences : ""));
    return LanguageCode(page.Host.Language).data();
}

// The player chose a language from the menu (the item's argument, a TLanguage): the boxes speak
// it from now on and the store file keeps it. Returns "" or what went wrong while keeping it.
EMSCRIPTEN_KEEPALIVE const char* vostral_choose_language(int chosen) {
    const TLanguage language =
        chosen == static_cast<int>(TLanguage::English) ? TLanguage::English : TLanguage::Japanese;
    TPage& page = ThePage();
    page.Host.Language = language;
    page.Settings.Language = std::string(LanguageCode(language));
    try {
        TRegistryFile store = KeptStore();
        SaveLanguage(store, page.Settings.Language);
    } catch (const std::exception& error) {
        return Failure(error);
    }
    return "";
}

// The assists on in the page's game (TAssist bits), which the menu checks.
EMSCRIPTEN_KEEPALIVE int vostral_assists() {
    return static_cast<int>(ThePage().Game.View().Assists());
}

// The player turned an assist on or off, which the page has sent its game: the store file
// keeps the assists on (bits) at once. Returns "" or what went wrong while keeping them.
EMSCRIPTEN_KEEPALIVE const char* vostral_keep_assists(int assists) {
    TPage& page = ThePage();
    page.Settings.Assists = assists;
    try {
        TRegistryFile store = KeptStore();
        SaveAssists(store, assists);
    } catch (const std::exception& error) {
        return Failure(error);
    }
    return "";
}

// Once the page's own game leaves the title board the first start's offer of the lesson is
// answered (CaptionPlan.h), and the store file keeps that. Returns 1 when it was answered just
// now and written (the page then keeps the store file), 0 otherwise; a store file that cannot
// be written costs nothing the player earned: at worst the offer is made once more.
EMSCRIPTEN_KEEPALIVE int vostral_lesson_offer() {
    TPage& page = ThePage();
    if (page.Settings.LessonOffered || !frame::LessonOfferAnswered(page.Game.View())) return 0;
    page.Settings.LessonOffered = true;
    try {
        TRegistryFile store = KeptStore();
        SaveLessonOffered(store);
    } catch (const std::exception&) {
        return 0;
    }
    return 1;
}

// Writes the record into the store file now, so that a download has a file even before the
// first result. Returns "" or what went wrong.
EMSCRIPTEN_KEEPALIVE const char* vostral_write_store() {
    try {
        TRegistryFile store = KeptStore();
        THiScore record = ThePage().Game.Record();
        MergeKept(store, record);
        SaveHiScore(store, record);
        ThePage().Game.ReplaceRecord(record);
    } catch (const std::exception& error) {
        return Failure(error);
    }
    return "";
}

// Another tab of the page kept its records: they are merged into this tab's, and the store file
// written with the merged record, so that a row this tab holds and the kept text lacks (two
// tabs that saved at the same moment) is kept again. The page copies the file back only when
// it changed, so that two tabs settle once both hold the same record. The replays of rows that
// left the tables go at this tab's next save (vostral_replays_start says why). Returns "" or
// what went wrong.
EMSCRIPTEN_KEEPALIVE const char* vostral_take_kept_records() {
    TPage& page = ThePage();
    try {
        TRegistryFile store = KeptStore();
        THiScore record = page.Game.Record();
        MergeKept(store, record);
        SaveHiScore(store, record);
        page.Game.ReplaceRecord(record);
    } catch (const std::exception& error) {
        return Failure(error);
    }
    return "";
}

// Reads a store file that the player chose (written at path by the page) as the game reads
// its own. It must hold the game's key with a whole record in "Score": a file with no record
// in it (empty, only the header, another program's keys) or a record cut short would take the
// player's tables for nothing. The record it holds is merged with the game's, as a window
// merges its record with the one another window saved, and the store file is written with the
// merged record in the game's own text. Returns "" or what is wrong with the file; then the
// game's record and the store file stay as they were.
EMSCRIPTEN_KEEPALIVE const char* vostral_load_records(const char* path) {
    TSettings settings;
    THiScore record;
    try {
        TRegistryFile chosen(path);
        const std::string gameKey = std::string(TRegistryFile::RootKey) + std::string(ScoreKey);
        const TRegKey* key = chosen.Document().FindKey(gameKey);
        if (!key)
            throw ERegistryException("it holds no records of this game (no key " + gameKey + ")");
        const TRegValue* score = key->FindValue("Score");
        if (!score) throw ERegistryException("its key " + gameKey + " holds no \"Score\" value");
        if (score->Type == RegBinary && score->Data.size() != HiScoreBytes)
            throw ERegistryException("its \"Score\" value is " +
                                     std::to_string(score->Data.size()) +
                                     " bytes long instead of " + std::to_string(HiScoreBytes) +
                                     ": the file is cut short or not this game's");
        LoadSettings(chosen, settings, record);
        THiScore merged = MergeHiScores(ThePage().Game.Record(), record);
        TRegistryFile store = KeptStore();
        MergeKept(store, merged);
        SaveHiScore(store, merged);
        ThePage().Game.ReplaceRecord(merged);
    } catch (const std::exception& error) {
        return Failure(error);
    }
    PruneReplays(ThePage(), ThePage().Game.Record());
    return "";
}

// The statistics box under View > Statistics, as the window shows it: its caption (part 0)
// or its text (part 1), from the store the browser keeps now (another tab's games too) and the
// games it could not take yet. A store that cannot be read counts as none kept.
EMSCRIPTEN_KEEPALIVE const char* vostral_statistics(int part) {
    static std::string said;
    TPage& page = ThePage();
    TStatistics statistics;
    try {
        TRegistryFile store = KeptStore();
        statistics = ReadStatistics(store);
    } catch (const std::exception&) {
        statistics = {};
    }
    AddStatistics(statistics, page.Host.UnsavedStatistics);
    const TRenderedMessage shown = RenderStatistics(statistics, TranslatorFor(page.Host.Language));
    said = part == 0 ? shown.Caption : shown.Text;
    return said.c_str();
}

// The world tables' settings in the store file, as the window keeps them (WorldSettings.h), so
// that "Download records" carries the player's token: part 0 the consent ("0" not asked, "1"
// send, "2" not), 1 the world name, 2 the token. A store that cannot be read holds none.
EMSCRIPTEN_KEEPALIVE const char* vostral_world_settings(int part) {
    static std::string said;
    TWorldSettings settings;
    try {
        TRegistryFile store = KeptStore();
        settings = ReadWorldSettings(store);
    } catch (const std::exception&) {
        settings = {};
    }
    said = part == 0   ? std::to_string(static_cast<int>(settings.Consent))
           : part == 1 ? settings.Name
                       : settings.Token;
    return said.c_str();
}

// Writes them into the store file the browser keeps now; "" or what went wrong.
EMSCRIPTEN_KEEPALIVE const char* vostral_world_save(int consent, const char* name,
                                                    const char* token) {
    try {
        TRegistryFile store = KeptStore();
        TWorldSettings settings = ReadWorldSettings(store);
        settings.Consent = consent == 1   ? TWorldConsent::Send
                           : consent == 2 ? TWorldConsent::DontSend
                                          : TWorldConsent::NotAsked;
        settings.Name = name;
        settings.Token = token;
        WriteWorldSettings(store, settings);
        store.Release();
        TWebHost::StoreWritten(nullptr);
        return "";
    } catch (const std::exception& error) {
        TWebHost::StoreWritten(error.what());
        return Failure(error);
    }
}

} // extern "C"
