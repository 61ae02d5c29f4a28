// The page's kept replays: its games recorded as the window records them (GameRecording.h),
// kept in a folder of the module's file system by the desktop's rules (ReplayShelf.h: every
// row's replay and the last ten games, a row's gone when the row leaves the table), and the
// page told each time the folder changed, so that it copies the folder into the browser's
// storage. A replay that cannot be kept costs nothing else: the game and the records go on.
// The shelf's file system calls may throw, so this file is compiled with C++ exceptions; nothing
// here waits for the player.
#include "Page.h"

#include "Catalogues.h"
#include "KeptReplayLabels.h"
#include "OneLine.h"
#include "PagePlan.h"
#include "Render.h"

#include <emscripten.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

using namespace vostral;
using namespace vostral::web;

namespace {

// Module.vostralPage.replaysWritten(what): the folder changed; what is "" or what went wrong.
EM_JS(void, PageReplaysWritten, (const char* what),
      { Module.vostralPage.replaysWritten(UTF8ToString(what)); });

std::string Problem;

void Told(const std::string& why) {
    PageReplaysWritten(why.c_str());
}

// The page's shelf, opened when first needed; none, with Problem saying why, if it cannot be.
const TReplayShelf* Shelf(TPage& page) {
    if (!page.Shelf) {
        try {
            Problem.clear();
            page.Shelf = TReplayShelf::Open(PageReplayFolder, Problem);
        } catch (const std::exception& error) {
            Problem = error.what();
        }
    }
    return page.Shelf ? &*page.Shelf : nullptr;
}

// Does what to the shelf, then tells the page that the folder changed, or why the shelf could
// not be had or what failed.
template <class TWork>
void OnShelf(TPage& page, TWork what) {
    std::string why;
    try {
        if (const TReplayShelf* shelf = Shelf(page))
            what(*shelf, why);
        else
            why = Problem;
    } catch (const std::exception& error) {
        why = error.what();
    }
    Told(why);
}

} // namespace

void vostral::web::BeforeCommand(TPage& page, TCommand command, int argument) {
    page.Recording.Before(page.Game, command, argument);
}

void vostral::web::AfterCommand(TPage& page) {
    if (!page.Recording.After(page.Game)) return;
    NoteWorldRun(page);
    OnShelf(page, [&](const TReplayShelf& shelf, std::string& why) {
        const TWallClock now = page.Host.WallClock();
        shelf.KeepLastGame(page.Recording.File(), now.Seconds * 1000 + now.Milliseconds, why);
    });
}

void vostral::web::KeepRowReplay(TPage& page, const THiScore& entered, const THiScore& kept) {
    OnShelf(page, [&](const TReplayShelf& shelf, std::string& why) {
        if (const auto run = page.Recording.TakeRankedRun(page.Game))
            shelf.KeepRunRow(
                entered, run->Table, run->Point, run->Seconds,
                [&](std::string_view name) { return page.Recording.RowFile(name); }, why);
        shelf.Prune(kept);
    });
}

void vostral::web::PruneReplays(TPage& page, const THiScore& record) {
    OnShelf(page, [&](const TReplayShelf& shelf, std::string&) { shelf.Prune(record); });
}

extern "C" {

// The page has put the kept replays from the browser's storage into the folder. Those of rows
// that left the tables meanwhile go at this tab's next save, pruned by the record merged then:
// another tab that saved at the same moment as a third may not have merged that tab's row into
// the kept text yet, and its row's replay must not go for it. The list shows only the rows'
// replays that the tables hold. Returns "" or why the replays cannot be kept.
EMSCRIPTEN_KEEPALIVE const char* vostral_replays_start() {
    TPage& page = ThePage();
    Shelf(page);
    return page.Shelf ? "" : Problem.c_str();
}

// The browser's storage is full: the kept replay that goes first to make room is removed from
// the folder, and its file name returned for the page to remove it from the storage too; "" if
// none is left. The last games go first, the oldest first; with rowsToo (room for the record,
// which is never given up for a replay) the rows' replays then go too, from the last row of the
// stage mode's table up.
EMSCRIPTEN_KEEPALIVE const char* vostral_drop_replay_for_room(int rowsToo) {
    static std::string dropped;
    dropped.clear();
    TPage& page = ThePage();
    try {
        const TReplayShelf* shelf = Shelf(page);
        if (shelf == nullptr) return "";
        const std::vector<TKeptReplay> kept = shelf->List(page.Game.Record());
        const auto lastGame = std::find_if(kept.rbegin(), kept.rend(), [](const TKeptReplay& k) {
            return k.Kind == TKeptReplay::LastGame;
        });
        if (lastGame != kept.rend())
            dropped = lastGame->File;
        else if (rowsToo != 0 && !kept.empty())
            dropped = kept.back().File;
        if (!dropped.empty()) std::filesystem::remove(shelf->Path() / dropped);
    } catch (const std::exception&) {
        dropped.clear();
    }
    return dropped.c_str();
}

// The kept replays for the list, each row's first, then the last games: a line "label\tfile"
// each, the label in the page's language.
EMSCRIPTEN_KEEPALIVE const char* vostral_kept_replays() {
    static std::string listed;
    listed.clear();
    TPage& page = ThePage();
    try {
        const TReplayShelf* shelf = Shelf(page);
        if (shelf == nullptr) return "";
        const THiScore& record = page.Game.Record();
        for (const TKeptReplayLabel& kept :
             KeptReplayLabels(shelf->List(record), record, TranslatorFor(page.Host.Language))) {
            // A label never holds a tab or a line break, which separate the list's entries.
            listed += OneLine(kept.Label) + '\t' + kept.File + '\n';
        }
    } catch (const std::exception& error) {
        listed.clear();
    }
    return listed.c_str();
}

} // extern "C"

std::optional<std::vector<std::uint8_t>> vostral::web::KeptReplayBytes(TPage& page,
                                                                       const std::string& file,
                                                                       std::string& whose,
                                                                       std::string& why) {
    try {
        const TReplayShelf* shelf = Shelf(page);
        if (shelf == nullptr) {
            why = Problem;
            return std::nullopt;
        }
        const THiScore& record = page.Game.Record();
        for (const TKeptReplay& kept : shelf->List(record)) {
            if (kept.File != file) continue;
            if (kept.Kind == TKeptReplay::TableRow)
                whose =
                    KeptReplayLabels(std::span(&kept, 1), record, TranslatorFor(page.Host.Language))
                        .front()
                        .RowName;
            return shelf->Read(kept, why);
        }
        why = file + ": no such kept replay";
    } catch (const std::exception& error) {
        why = error.what();
    }
    return std::nullopt;
}
