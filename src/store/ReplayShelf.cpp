/*
 * Keeps finished games as files in one folder and finds them again by name alone, with no index
 * beside them. A replay of a high-score row is named after the row's own data, so the score record
 * decides which of these files still belong; last games carry a rising number and are limited to
 * the newest few. Both kinds are written through Keep, which gives up old last games when the disk
 * is full. List pairs the files with the record, Read loads one of them, and Prune deletes what
 * the record or the limit no longer covers.
 */
#include "ReplayShelf.h"

#include "HiScoreTable.h"
#include "LittleEndian.h"
#include "ShiftJisCodec.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <unistd.h>

namespace vostral {

namespace {

// Prune deletes by these prefixes and the extension, so a changed one would leave files already
// kept unrecognised.
constexpr std::string_view RowPrefix = "row-";
constexpr std::string_view LastPrefix = "last-";
constexpr std::string_view Extension = ".vsrp";

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

bool IsAbsolute(const char* path) {
    return path != nullptr && path[0] == '/';
}

constexpr std::int64_t LastNumberCap = 9'999'999'999'999'999; // sixteen digits

// A last game's name: its number, sixteen digits, so that names sort by number.
std::string LastGameName(std::int64_t number) {
    char digits[24];
    // The clamp keeps a minus sign or a seventeenth digit out of the name; IsLastGameName accepts
    // exactly sixteen digits.
    std::snprintf(digits, sizeof digits, "%016lld",
                  static_cast<long long>(std::clamp<std::int64_t>(number, 0, LastNumberCap)));
    return std::string(LastPrefix) + digits + std::string(Extension);
}

std::int64_t LastGameNumber(const std::string& name) {
    // Expects a name that IsLastGameName accepted. The conversion stops at the dot of the
    // extension, and sixteen digits fit into 64 bits.
    return std::strtoll(name.c_str() + LastPrefix.size(), nullptr, 10);
}

bool IsLastGameName(const std::string& name) {
    return name.size() == LastPrefix.size() + 16 + Extension.size() &&
           name.starts_with(LastPrefix) && name.ends_with(Extension) &&
           std::all_of(name.begin() + static_cast<long>(LastPrefix.size()),
                       name.end() - static_cast<long>(Extension.size()),
                       [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// The row's place is left out of the name, so a result pushed down the table by a better one keeps
// its file. The date goes in as the bits of its double, in sixteen hexadecimal digits, which loses
// nothing to rounding.
std::string RowReplayName(const THiScore& record, int table, int row) {
    const std::size_t m = Index(table);
    const std::size_t r = Index(row);
    char date[24];
    std::snprintf(date, sizeof date, "%016llx",
                  static_cast<unsigned long long>(DoubleBits(record.Date[m][r])));
    return std::string(RowPrefix) + std::to_string(table) + "-" +
           std::to_string(record.Point[m][r]) + "-" + std::to_string(record.Time[m][r]) + "-" +
           date + std::string(Extension);
}

// Of several rows with the same points and time, the one with the latest date wins; if the dates
// are equal too, the upper row. Returns -1 when no row matches.
int RowOfRun(const THiScore& record, int table, std::int32_t point, std::int32_t seconds) {
    const std::size_t m = Index(table);
    int found = -1;
    for (int r = 0; r < THiScore::Rows; ++r) {
        const std::size_t i = Index(r);
        if (record.Point[m][i] != point || record.Time[m][i] != seconds) continue;
        if (found < 0 || record.Date[m][i] > record.Date[m][Index(found)]) found = r;
    }
    return found;
}

std::string RowName(const THiScore& record, int table, int row) {
    TShiftJisCodec codec;
    return std::string(
        ReadHiScoreTable(record, table, codec)[static_cast<std::size_t>(row)].NameView());
}

// An unset, empty or relative path counts as not given. With no data folder and the home
// "/home/u", the result is "/home/u/.local/share/vostral/replays".
std::optional<std::filesystem::path> ReplayFolderFor(const char* xdgDataHome, const char* home) {
    std::filesystem::path base;
    if (IsAbsolute(xdgDataHome))
        base = xdgDataHome;
    else if (IsAbsolute(home))
        base = std::filesystem::path(home) / ".local" / "share";
    else
        return std::nullopt;
    return base / "vostral" / "replays";
}

std::optional<std::filesystem::path> DefaultReplayFolder() {
    return ReplayFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::optional<TReplayShelf> TReplayShelf::Open(const std::filesystem::path& folder,
                                               std::string& why) {
    std::optional<TCacheFolder> opened = TCacheFolder::Open(folder, why);
    if (!opened) return std::nullopt;
    return TReplayShelf(std::move(*opened));
}

bool TReplayShelf::Keep(const std::string& name, std::span<const std::uint8_t> replay,
                        std::string& why) const {
    // The same limit as in Read, so nothing is kept that would be refused when loaded.
    if (replay.size() > MaxReplayBytes) {
        why = "the replay takes " + std::to_string(replay.size()) + " bytes, more than the " +
              std::to_string(MaxReplayBytes) + " a kept replay may take";
        return false;
    }
    const std::string_view bytes{reinterpret_cast<const char*>(replay.data()), replay.size()};
    // A full disk: the last games make room, the oldest first, until it fits or none is left.
    while (!Folder.Replace(name, bytes, why)) {
        // Depends on errno as Replace left it, so no other call may come between. Only a lack of
        // room costs a last game; for other failures the message in why stands.
        if (errno != ENOSPC && errno != EDQUOT) return false;
        if (!RemoveOldestLastGame(name)) return false;
    }
    return true;
}

bool TReplayShelf::RemoveOldestLastGame(const std::string& sparing) const {
    // The names come newest first, so the walk from the back meets the oldest first. The spared
    // name is the file that Keep is about to write.
    const std::vector<std::string> names = LastGameNames();
    for (auto oldest = names.rbegin(); oldest != names.rend(); ++oldest) {
        if (*oldest == sparing) continue;
        Folder.Remove(*oldest);
        return true;
    }
    return false;
}

bool TReplayShelf::MakeRoomFor(const std::filesystem::path& file) const {
    // The file itself, behind any link, or its folder when it is not written yet.
    std::error_code error;
    const bool there = std::filesystem::exists(file, error);
    return Folder.SharesFileSystemWith(there ? file : file.parent_path()) &&
           RemoveOldestLastGame({});
}

// A last game's number is the moment it ended, unless a kept one has that number or a higher
// one (a clock that was ahead and was set back): then it comes right after the highest, so
// that the numbers keep the order in which the games were kept, whatever the clock says.
bool TReplayShelf::KeepLastGame(std::span<const std::uint8_t> replay, std::int64_t endedMs,
                                std::string& why) const {
    std::vector<std::string> names = LastGameNames();
    // If the highest kept number is 5000, a game ended at 3000 gets 5001 and one ended at 7000
    // keeps 7000.
    const std::int64_t number =
        names.empty()
            ? endedMs
            : std::max(endedMs, std::min(LastGameNumber(names.front()) + 1, LastNumberCap));
    if (!Keep(LastGameName(number), replay, why)) return false;
    // Listed anew, because the game just kept is now among them and Keep may have removed others.
    // Older games are trimmed only after the new one is written.
    names = LastGameNames();
    for (std::size_t i = LastGames; i < names.size(); ++i)
        Folder.Remove(names[i]);
    return true;
}

bool TReplayShelf::KeepRow(std::span<const std::uint8_t> replay, const THiScore& record, int table,
                           int row, std::string& why) const {
    return Keep(RowReplayName(record, table, row), replay, why);
}

std::vector<std::string> TReplayShelf::LastGameNames() const {
    std::vector<std::string> names;
    for (std::string& name : Folder.Names())
        if (IsLastGameName(name)) names.push_back(std::move(name));
    // Sorting through reverse iterators puts the highest number first. Comparing text is enough
    // because the numbers all have the same width.
    std::sort(names.rbegin(), names.rend());
    return names;
}

// Needs the record as it stands after the latest result was entered: a row's replay whose result
// is not in it yet would be deleted. Names of neither kind, unless they begin with a dot, are left
// alone.
void TReplayShelf::Prune(const THiScore& record) const {
    std::vector<std::string> rows;
    for (int m = 0; m < THiScore::Tables; ++m)
        for (int r = 0; r < THiScore::Rows; ++r)
            rows.push_back(RowReplayName(record, m, r));
    for (const std::string& name : Folder.Names()) {
        if (name.starts_with(".")) {
            Folder.RemoveIfAbandoned(name);
        } else if (name.starts_with(RowPrefix) && name.ends_with(Extension) &&
                   std::find(rows.begin(), rows.end(), name) == rows.end()) {
            Folder.Remove(name);
        }
    }
    const std::vector<std::string> names = LastGameNames();
    for (std::size_t i = LastGames; i < names.size(); ++i)
        Folder.Remove(names[i]);
}

std::vector<TKeptReplay> TReplayShelf::List(const THiScore& record) const {
    const std::vector<std::string> names = Folder.Names();
    std::vector<TKeptReplay> kept;
    for (int m = 0; m < THiScore::Tables; ++m) {
        for (int r = 0; r < THiScore::Rows; ++r) {
            std::string name = RowReplayName(record, m, r);
            if (std::find(names.begin(), names.end(), name) != names.end())
                kept.push_back({TKeptReplay::TableRow, m, r, 0, std::move(name)});
        }
    }
    int age = 0;
    // More files than the limit may lie in the folder until the next trimming; the surplus is not
    // listed. Age 0 is the newest game.
    for (std::string& name : LastGameNames())
        if (age < LastGames) kept.push_back({TKeptReplay::LastGame, 0, 0, age++, std::move(name)});
    return kept;
}

std::optional<std::vector<std::uint8_t>> TReplayShelf::Read(const TKeptReplay& replay,
                                                            std::string& why) const {
    const int descriptor = Folder.OpenRegularFile(replay.File, MaxReplayBytes, why);
    if (descriptor < 0) return std::nullopt;
    // One byte more than allowed, so that a file of exactly the limit can be told from a longer
    // one, even if it grew after it was opened.
    std::vector<std::uint8_t> bytes(MaxReplayBytes + 1);
    std::size_t length = 0;
    while (length < bytes.size()) {
        const ssize_t n = ::read(descriptor, bytes.data() + length, bytes.size() - length);
        // A signal interrupted the read before any data came; it is simply repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The message is made before the descriptor is closed, since closing may change errno.
            why = (Folder.Path() / replay.File).string() + ": " +
                  std::error_code(errno, std::generic_category()).message();
            ::close(descriptor);
            return std::nullopt;
        }
        if (n == 0) break;
        length += static_cast<std::size_t>(n);
    }
    ::close(descriptor);
    if (length > MaxReplayBytes) {
        why = (Folder.Path() / replay.File).string() + ": longer than a kept replay may be";
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

} // namespace vostral
