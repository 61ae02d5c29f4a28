// The one game of the page with its host and its settings, made when the page starts; the
// recording of its games, their kept replays, and the replay on show while one is watched.
#pragma once

#include "Game.h"
#include "GameRecording.h"
#include "GameView.h"
#include "HeldRepeat.h"
#include "KeyBindings.h"
#include "ReplayShelf.h"
#include "Settings.h"
#include "WatchController.h"
#include "WebHost.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vostral::web {

struct TPage {
    TWebHost Host;
    TGame Game{Host};
    // What the menu and the page's state last showed of the page's own game, which drives
    // them also while another game is on the board.
    TViewLook ControlsLook;
    TSettings Settings;
    // The player's keys and the repeat of a held side move (PageKeys.cpp), from the store file's
    // handling values: the page sends the game the key an action is bound to.
    frame::TKeyBindings Bindings = frame::TKeyBindings::Defaults();
    frame::TRepeatTiming Repeat;
    // Every game the page plays is recorded (PageReplays.cpp) and kept on the shelf, a folder
    // of the module's file system that the page mirrors into the browser's storage.
    TGameRecording Recording;
    std::optional<TReplayShelf> Shelf;
    // The replay on show (PageWatch.cpp) and its bytes for a link, while the page's own game
    // waits.
    TWatchController Watcher{Game};
    // The replay of the last ended game that the world tables rank, until the page takes it
    // (PageWorld.cpp).
    std::vector<std::uint8_t> WorldRun;
    // The seed of the next ranked game, fetched ahead by the page, and when it came (the
    // host's monotonic milliseconds).
    std::optional<std::int64_t> WorldSeed;
    std::int64_t WorldSeedKeptMs = 0;
    std::int64_t WorldSeedTaken = -1; // the seed the last ranked board was made at
};

TPage& ThePage();
// Makes the page's game, once, when the page starts.
TPage& MakePage();

// The recording around each command of the page's game: begun by a start, kept on the shelf
// as the latest of the last games when the game ends.
void BeforeCommand(TPage& page, TCommand command, int argument);
void AfterCommand(TPage& page);
// The game just ended: its replay waits for the page if the world tables rank it.
void NoteWorldRun(TPage& page);
// Before command: a game begun from rest has its board made at the seed in hand, if it is fresh
// (WorldRun.h); the host answers it until the command is done (EndWorldBoard).
void BeginWorldBoard(TPage& page, TCommand command);
void EndWorldBoard(TPage& page);
// The ranking saved the record: the ended game's row keeps its replay, and the rows that left
// the tables take theirs with them. The row is found in the record as the game entered it
// (entered), before another tab's rows were merged in: a row of the same score and time that
// another tab entered a moment later is not this run's. What is kept is the merged record.
void KeepRowReplay(TPage& page, const THiScore& entered, const THiScore& kept);
// The record changed otherwise (records loaded from a file): the rows that left the tables take
// their replays with them.
void PruneReplays(TPage& page, const THiScore& record);
// The page's handling values (Settings.Handling) written into the store file now, from the text
// the browser keeps; "" or what went wrong (PageStore.cpp).
std::string KeepHandling(TPage& page);
// The keys and the repeat the store file's handling values give (PageKeys.cpp).
void ReadHandling(TPage& page);

// The kept replay named file, read for watching, and whose it is when it is a table row's (the
// row's name: a replay ends before its player is asked for one); none, and why, if it cannot be.
std::optional<std::vector<std::uint8_t>> KeptReplayBytes(TPage& page, const std::string& file,
                                                         std::string& whose, std::string& why);

} // namespace vostral::web
