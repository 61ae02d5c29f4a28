// The replay reader on any bytes, as a file opened to watch: taken as they are, again with
// the checksum made right so that the events behind it are reached, and as the events alone in
// a file made around them (the header's length and the checksum right), so that inserted bytes
// reach the runs of ticks too. A file the reader takes must give a bounded count of events and
// play back without harm; a match's file (version 3) is played as a match's, its two records
// reached the same way.
#include "MatchReplay.h"
#include "Replay.h"
#include "ReplayPlayer.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void Read(const std::vector<std::uint8_t>& file) {
    using namespace vostral;
    if (IsMatchReplay(file)) {
        PlayMatchReplay(file);
        return;
    }
    TReplayReader reader;
    if (reader.Open(file)) {
        if (reader.Next().Kind != TReplayEvent::End) std::abort();
        return;
    }
    // Every byte gives at most a run of ticks, each a command and its clock reading.
    const std::size_t bound = 2 * TReplayFormat::MaxTickRun * file.size() + 2;
    std::size_t events = 0;
    while (reader.Next().Kind != TReplayEvent::End)
        if (++events > bound) std::abort();
    PlayReplay(file);
}

} // namespace

// A file around events as the recorder writes one: the magic, the version, a summary of
// zeros, the events' length, the events and their checksum.
std::vector<std::uint8_t> FileAround(const std::uint8_t* events, std::size_t size) {
    using F = vostral::TReplayFormat;
    std::vector<std::uint8_t> file(F::Magic.begin(), F::Magic.end());
    file.push_back(F::Version);
    file.insert(file.end(), 5, 0);
    for (std::size_t length = size;; length >>= 7U) {
        file.push_back(static_cast<std::uint8_t>((length & 0x7FU) | (length >= 0x80U ? 0x80U : 0)));
        if (length < 0x80U) break;
    }
    file.insert(file.end(), events, events + size);
    const std::uint32_t sum = vostral::ReplayChecksum(file);
    for (unsigned i = 0; i < 4; ++i)
        file.push_back(static_cast<std::uint8_t>(sum >> (8U * i)));
    return file;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size <= vostral::TReplayFormat::MaxEventBytes) Read(FileAround(data, size));
    std::vector<std::uint8_t> file(data, data + size);
    Read(file);
    if (size > 4) {
        const std::uint32_t sum = vostral::ReplayChecksum({file.data(), size - 4});
        for (std::size_t i = 0; i < 4; ++i)
            file[size - 4 + i] = static_cast<std::uint8_t>(sum >> (8U * i));
        Read(file);
    }
    return 0;
}
