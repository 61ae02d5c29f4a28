/*
 * Plays matches between two computer players on a virtual clock, so a match takes only as long as
 * its computation. One function plays a single match from a seed and returns its result, figures
 * and length; it can also fill a recording, the bytes of its file and the closing lines. The
 * recording command calls it once and writes those bytes to disk. The table command calls it for
 * consecutive seeds on several threads, then sums the ends on the calling thread.
 */
#include "ComputerMatch.h"

#include "Computer.h"
#include "MatchScenario.h"
#include "VirtualClockHost.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <thread>
#include <vector>

namespace vostral::sim {

TComputerMatchEnd PlayComputerMatch(int firstLevel, int secondLevel, std::int64_t seed,
                                    const TMatchRules& rules, TMatchRecording* recording,
                                    std::vector<std::uint8_t>* file, std::string* lines) {
    TVirtualClockHost host;
    host.ClockMs = seed * 1000;
    const auto match = std::make_unique<TMatch>(host, rules);
    // Doubling the seed keeps the players' seeds apart, within a match and between matches: seed 7
    // gives 14 and 15, seed 8 gives 16 and 17.
    const auto first =
        std::make_unique<TComputerPlayer>(firstLevel, static_cast<std::uint64_t>(seed) * 2);
    const auto second =
        std::make_unique<TComputerPlayer>(secondLevel, static_cast<std::uint64_t>(seed) * 2 + 1);
    if (recording != nullptr) recording->Begin(*match);
    match->Command(0, TCommand::Start);
    const std::int64_t start = host.ClockMs;
    while (match->View().Result == TMatchResult::Playing) {
        // Tested before the clock moves, so the tick that first passes the limit is still played
        // in full.
        if (host.ClockMs - start > ComputerMatchLimitMs) {
            match->Command(0, TCommand::Cancel);
            break;
        }
        // The clock must move before the tick, and both players then act at the same time, the
        // first always ahead of the second.
        host.ClockMs += TTimerModel::PlayInterval;
        match->Command(0, TCommand::Tick);
        first->Act(*match, 0, host.ClockMs);
        second->Act(*match, 1, host.ClockMs);
    }
    if (recording != nullptr && file != nullptr) {
        // WriteFile needs the room beforehand; the second resize cuts the buffer to the size it
        // returned, and 0 leaves it empty, which RecordComputerMatch takes as a failure.
        file->resize(TMatchRecording::MaxFileBytes);
        file->resize(recording->WriteFile(*match, *file));
    }
    if (lines != nullptr) *lines = MatchEndLines(*match);
    const TMatchView view = match->View();
    TComputerMatchEnd end;
    end.Result = view.Result;
    for (int player = 0; player < TMatch::Players; ++player) {
        end.Figures[static_cast<std::size_t>(player)] =
            view.Sides[static_cast<std::size_t>(player)].Figures;
        end.LengthMs = std::max(end.LengthMs, match->Game(player).Figures().PlayTime);
    }
    return end;
}

int RecordComputerMatch(std::ostream& out, int firstLevel, int secondLevel, std::int64_t seed,
                        const TMatchRules& rules, const char* path) {
    const auto recording = std::make_unique<TMatchRecording>();
    std::vector<std::uint8_t> file;
    std::string lines;
    PlayComputerMatch(firstLevel, secondLevel, seed, rules, recording.get(), &file, &lines);
    if (file.empty()) {
        std::cerr << "vostral-sim: the match is too long for a replay\n";
        return 1;
    }
    std::ofstream written(path, std::ios::binary);
    written.write(reinterpret_cast<const char*>(file.data()),
                  static_cast<std::streamsize>(file.size()));
    // A failed open or write leaves the stream in a failed state, so this one test after the flush
    // covers them all.
    if (!written.flush()) {
        std::cerr << "vostral-sim: cannot write " << path << '\n';
        return 1;
    }
    out << lines;
    return 0;
}

int RunComputerMatches(std::ostream& out, int firstLevel, int secondLevel, int count,
                       std::int64_t seed, int threads, const TMatchRules& rules) {
    std::vector<TComputerMatchEnd> ends(static_cast<std::size_t>(count));
    std::atomic<int> next{0};
    const auto work = [&] {
        // Each index is drawn once and its end goes into its own slot, so the slots need no lock
        // and the table doesn't depend on which thread played what.
        for (int i = next++; i < count; i = next++)
            ends[static_cast<std::size_t>(i)] =
                PlayComputerMatch(firstLevel, secondLevel, seed + i, rules);
    };
    std::vector<std::thread> pool;
    // Counts from 1 because the calling thread works too: 4 threads start 3 more, 1 starts none.
    for (int t = 1; t < std::clamp(threads, 1, 4); ++t)
        pool.emplace_back(work);
    work();
    // The ends may be read only after every worker has finished.
    for (std::thread& thread : pool)
        thread.join();

    int won[2] = {0, 0};
    int draws = 0;
    int stopped = 0;
    std::int64_t chains = 0;
    std::int64_t sent = 0;
    int longest = 0;
    std::vector<std::int32_t> lengths;
    for (const TComputerMatchEnd& end : ends) {
        if (end.Result == TMatchResult::FirstWon) ++won[0];
        if (end.Result == TMatchResult::SecondWon) ++won[1];
        if (end.Result == TMatchResult::Draw) ++draws;
        if (end.Result == TMatchResult::Stopped) ++stopped;
        for (const TMatchFigures& figures : end.Figures) {
            chains += figures.Chains;
            sent += figures.Sent;
            longest = std::max(longest, figures.LongestChain);
        }
        lengths.push_back(end.LengthMs);
    }
    std::sort(lengths.begin(), lengths.end());
    // With an even count this is the upper of the two middle lengths: of 4, the third.
    const std::int32_t median = lengths.empty() ? 0 : lengths[lengths.size() / 2];
    // Draws and stopped matches count here too, so 3 wins in 8 matches give 37.5%; at least 1
    // avoids dividing by zero.
    const double matches = std::max(count, 1);
    out << "match " << firstLevel << ' ' << secondLevel << " count " << count << " seed " << seed
        << " first " << won[0] << " second " << won[1] << " draws " << draws << " stopped "
        << stopped << std::fixed << std::setprecision(1) << " first-rate "
        << 100.0 * won[0] / matches << "% median " << median / 1000.0 << " s chains "
        << static_cast<double>(chains) / matches << " sent " << static_cast<double>(sent) / matches
        << " longest " << longest << '\n';
    return 0;
}

} // namespace vostral::sim
