// The replay reader on any bytes, as a file opened to watch: taken as they are, and again with
// the checksum made right so that the events behind it are reached. A file the reader takes
// must give a bounded count of events and play back without harm.
#include "Replay.h"
#include "ReplayPlayer.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

void Read(const std::vector<std::uint8_t>& file) {
    using namespace vostral;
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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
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
