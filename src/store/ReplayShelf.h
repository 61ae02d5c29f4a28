// The kept replays: the replay of every row of both high-score tables and of the last ten
// games, in the player's data folder ($XDG_DATA_HOME/vostral/replays, or
// ~/.local/share/vostral/replays), each the bytes TReplayRecorder::WriteFile wrote.
//
// A row's replay is named after its table, score, seconds and date ("row-0-12300-95-<date>.vsrp"),
// so it finds its row wherever the row moved, and goes when no row of the table has them any
// more, whichever window's save pushed the row out. The last games are named after the moment
// they ended ("last-<milliseconds>.vsrp"), or after the highest kept number when a clock set
// back gives an earlier moment: the numbers keep the order in which the games were kept, and
// the eleventh goes by that order, never by what a clock says.
//
// The folder is the player's own, made private, never a link; each replay is written whole or
// not at all (TCacheFolder); one that does not fit on the disk takes the room of the oldest of
// the last games, never of a row's replay, and is not kept once none is left. A replay is kept
// only up to MaxReplayBytes (half an hour of play; a longer game is played and ranked as ever,
// its replay not kept), so the folder never holds more than MaxTotalBytes.
#pragma once

#include "CacheFolder.h"
#include "HiScore.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vostral {

// The row of table that a run with this score and seconds entered: of the rows that have them,
// the newest; -1 if none has.
int RowOfRun(const THiScore& record, int table, std::int32_t point, std::int32_t seconds);

// The name in row of table in record, as its table shows it.
std::string RowName(const THiScore& record, int table, int row);

struct TKeptReplay {
    enum TKind : std::uint8_t { TableRow, LastGame };
    TKind Kind = LastGame;
    int Table = 0; // a row's: its table (0 normal, 1 stage mode) and place (0 first)
    int Row = 0;
    int Age = 0;      // a last game's: 0 the latest, 9 the oldest kept
    std::string File; // its name in the folder
};

class TReplayShelf {
public:
    static constexpr std::size_t MaxReplayBytes = 16 * 1024;
    static constexpr int LastGames = 10;
    static constexpr std::size_t MaxFiles = THiScore::Tables * THiScore::Rows + LastGames;
    static constexpr std::size_t MaxTotalBytes = MaxFiles * MaxReplayBytes; // 480 KiB

    // The shelf in folder, made (private) if it is not there; none, and why, if it is a link,
    // not a folder or not the player's.
    static std::optional<TReplayShelf> Open(const std::filesystem::path& folder, std::string& why);

    // Keeps replay as the latest of the last games (ended at endedMs since the Unix epoch, its
    // number unless a kept one is as high); the oldest beyond ten goes. False, and why, if it
    // cannot be written or is too long.
    bool KeepLastGame(std::span<const std::uint8_t> replay, std::int64_t endedMs,
                      std::string& why) const;
    // Keeps replay as the replay of row of table in record.
    bool KeepRow(std::span<const std::uint8_t> replay, const THiScore& record, int table, int row,
                 std::string& why) const;
    // Keeps the replay of a run that entered table with this score and seconds as its row's
    // (RowOfRun's): rowFile, given the row's name, makes the replay to keep. A run that no row
    // holds keeps nothing and is no failure.
    template <typename TRowFile>
    bool KeepRunRow(const THiScore& record, int table, std::int32_t point, std::int32_t seconds,
                    TRowFile&& rowFile, std::string& why) const {
        const int row = RowOfRun(record, table, point, seconds);
        return row < 0 || KeepRow(rowFile(RowName(record, table, row)), record, table, row, why);
    }
    // Removes the replays of rows that record's tables no longer hold, the last games beyond
    // ten, and what writes that were killed half-way left behind.
    void Prune(const THiScore& record) const;
    // Room for the record, which goes before any replay: removes the oldest of the last games
    // if there is one and the shelf is on the file system of file (the store), which then has
    // more room. Whether one went.
    bool MakeRoomFor(const std::filesystem::path& file) const;

    // The kept replays: the rows of record that have one, table by table from the first place,
    // then the last games, the latest first.
    std::vector<TKeptReplay> List(const THiScore& record) const;
    // A kept replay's bytes; none, and why, if it is not a regular file of at most
    // MaxReplayBytes or cannot be read. The bytes are checked by TReplayReader, not here.
    std::optional<std::vector<std::uint8_t>> Read(const TKeptReplay& replay,
                                                  std::string& why) const;

    const std::filesystem::path& Path() const { return Folder.Path(); }

private:
    explicit TReplayShelf(TCacheFolder folder) : Folder(std::move(folder)) {}
    bool Keep(const std::string& name, std::span<const std::uint8_t> replay,
              std::string& why) const;
    std::vector<std::string> LastGameNames() const; // the latest first
    // Removes the oldest last game other than sparing; false if there is none.
    bool RemoveOldestLastGame(const std::string& sparing) const;
    TCacheFolder Folder;
};

// The file name of the replay of row of table in record.
std::string RowReplayName(const THiScore& record, int table, int row);

// The folder from the two environment values (either may be null); none if neither gives an
// absolute folder.
std::optional<std::filesystem::path> ReplayFolderFor(const char* xdgDataHome, const char* home);
std::optional<std::filesystem::path> DefaultReplayFolder();

} // namespace vostral
