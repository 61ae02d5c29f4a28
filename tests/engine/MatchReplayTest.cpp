// A match's replay file: both records play back to the match as it was, and a damaged file is
// refused before or while it plays, never played into a wrong result.
#include "MatchReplay.h"
#include "Computer.h"
#include "ReplayWatch.h"
#include "VirtualClockHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vostral {
namespace {

// Plays whole matches between two computer players on a virtual clock, records them, and checks
// that the bytes of the file alone lead back to the same end. The constructor runs a match to its
// result and leaves the finished match beside its file, so a test can compare the replay's outcome
// with the live boards. Most tests share one such match through Recorded() and change copies of
// its file; the test of the rules builds a match for each rule set and seed. Rewritten() makes the
// checksum right again after a change, so that the checks behind the checksum are reached.
struct TRecordedMatch {
    // Declared before Match, so it is built first and destroyed last: the match is built on this
    // host and goes on reading its clock.
    TVirtualClockHost Host;
    std::unique_ptr<TMatch> Match;
    std::unique_ptr<TMatchRecording> Recording = std::make_unique<TMatchRecording>();
    std::vector<std::uint8_t> File;

    explicit TRecordedMatch(const TMatchRules& rules = {}, std::int64_t seed = 1,
                            int firstLevel = 4, int secondLevel = 2)
        : Match(std::make_unique<TMatch>(Host, rules)) {
        // The seed moves the starting clock too, so it must be set before Start: seed 3 starts at
        // 3000 ms with players seeded 3 and 4.
        Host.ClockMs = seed * 1000;
        TComputerPlayer first(firstLevel, static_cast<std::uint64_t>(seed));
        TComputerPlayer second(secondLevel, static_cast<std::uint64_t>(seed) + 1);
        Recording->Begin(*Match);
        Match->Command(0, TCommand::Start);
        // There is no limit on the rounds: the rules and levels passed in must let the match come
        // to a result by itself.
        while (Match->View().Result == TMatchResult::Playing) {
            Host.ClockMs += TTimerModel::PlayInterval;
            // One tick a round, sent for player 0, drives both boards. The clock moves before it,
            // and both players then act on that same reading, the first before the second.
            Match->Command(0, TCommand::Tick);
            first.Act(*Match, 0, Host.ClockMs);
            second.Act(*Match, 1, Host.ClockMs);
        }
        // WriteFile needs room for the largest file and returns the bytes it used; a return of
        // zero leaves File empty.
        File.resize(TMatchRecording::MaxFileBytes);
        File.resize(Recording->WriteFile(*Match, File));
    }
};

const TRecordedMatch& Recorded() {
    // Built at the first call and kept for the tests after it, which is why it is handed out as
    // const.
    static const TRecordedMatch match;
    return match;
}

TEST(MatchReplayTest, PlaysBackToTheMatchAsItWasPlayed) {
    const TRecordedMatch& recorded = Recorded();
    ASSERT_FALSE(recorded.File.empty());
    ASSERT_TRUE(IsMatchReplay(recorded.File));
    const TMatchReplayOutcome outcome = PlayMatchReplay(recorded.File);
    ASSERT_FALSE(outcome.Problem) << static_cast<int>(outcome.Problem.Id);
    const TMatchView view = recorded.Match->View();
    EXPECT_EQ(outcome.Result, view.Result);
    for (int player = 0; player < TMatch::Players; ++player) {
        const auto index = static_cast<std::size_t>(player);
        EXPECT_EQ(outcome.Players[index].Hash, ViewHash(recorded.Match->Board(player)));
        EXPECT_EQ(outcome.Figures[index], view.Sides[index].Figures) << "player " << player;
    }
    // Without a piece received on either side, the comparisons above would pass even if attacks
    // were missing from the replay.
    EXPECT_GT(view.Sides[0].Figures.Received + view.Sides[1].Figures.Received, 0);
}

TEST(MatchReplayTest, EveryRuleAndLevelPlaysBackExactly) {
    // From a piece a point, every attack a burst, to a tenth of that; no flight and a long one;
    // a row a turn and nine; the margin at once and never.
    struct TCase {
        TMatchRules Rules;
        int First, Second;
    };
    const TCase cases[] = {
        {{1, 0, 1000, 1, 0}, 5, 5},
        {{30, 600'000, 0, 9, 5000}, 1, 1},
        {{3, 90'000, 15'000, 3, 1000}, 3, 4},
        {{10, 20'000, 2000, 2, 300}, 2, 5},
    };
    for (const TCase& c : cases) {
        for (std::int64_t seed = 1; seed <= 5; ++seed) {
            const TRecordedMatch recorded(c.Rules, seed, c.First, c.Second);
            const TMatchReplayOutcome outcome = PlayMatchReplay(recorded.File);
            ASSERT_FALSE(outcome.Problem) << "seed " << seed << " target " << c.Rules.TargetPoints;
            const TMatchView view = recorded.Match->View();
            EXPECT_EQ(outcome.Result, view.Result);
            // The player gets nothing but the file, so equal rules here mean that the file itself
            // carries them.
            EXPECT_EQ(outcome.Rules.TargetPoints, c.Rules.TargetPoints);
            EXPECT_EQ(outcome.Rules.DelayMs, c.Rules.DelayMs);
            for (int player = 0; player < TMatch::Players; ++player) {
                const auto index = static_cast<std::size_t>(player);
                EXPECT_EQ(outcome.Players[index].Hash, ViewHash(recorded.Match->Board(player)));
                EXPECT_EQ(outcome.Figures[index], view.Sides[index].Figures);
            }
        }
    }
}

TEST(MatchReplayTest, RefusesEveryCutAndADamagedByte) {
    const std::vector<std::uint8_t>& file = Recorded().File;
    // The cuts are at 0, 7, 14 and so on, below the full size. Which problem is named depends on
    // where the cut falls, so just its presence is checked.
    for (std::size_t size = 0; size < file.size(); size += 7)
        EXPECT_TRUE(PlayMatchReplay(std::span(file).first(size)).Problem) << size;
    // The last four bytes are the checksum, so size - 5 is the last byte it covers. Flipping one
    // bit changes the byte whatever it held.
    for (const std::size_t at : {std::size_t{6}, file.size() / 2, file.size() - 5}) {
        std::vector<std::uint8_t> damaged = file;
        damaged[at] ^= 0x10U;
        EXPECT_EQ(PlayMatchReplay(damaged).Problem.Id, TReplayProblemId::Checksum) << at;
    }
}

// The file with its byte at changed to value and its checksum made right again.
std::vector<std::uint8_t> Rewritten(std::vector<std::uint8_t> file, std::size_t at,
                                    std::uint8_t value) {
    file[at] = value;
    // Taken after the change and over everything but the last four bytes, which then get the sum
    // low byte first: 0x11223344 is stored as 44 33 22 11. So at must lie before those four.
    const std::uint32_t sum = ReplayChecksum(std::span(file).first(file.size() - 4));
    for (std::size_t i = 0; i < 4; ++i)
        file[file.size() - 4 + i] = static_cast<std::uint8_t>(sum >> (8U * i));
    return file;
}

TEST(MatchReplayTest, ARecordWatchedAloneComesToItsPlayersBoard) {
    const TRecordedMatch& recorded = Recorded();
    const TMatchReplayParts parts = SplitMatchReplay(recorded.File);
    ASSERT_FALSE(parts.Problem);
    for (int player = 0; player < TMatch::Players; ++player) {
        // The watch gets one player's record and no opponent, so what the other side sent must
        // already be in that record for the boards to agree.
        const auto watch = std::make_unique<TReplayWatch>();
        ASSERT_FALSE(watch->OpenMatchRecord(parts.Records[static_cast<std::size_t>(player)]));
        watch->SeekEnd();
        EXPECT_EQ(ViewHash(watch->Game().View()), ViewHash(recorded.Match->Board(player)));
        // As a single game's file, a record is refused.
        EXPECT_TRUE(PlayReplay(parts.Records[static_cast<std::size_t>(player)]).Problem);
    }
}

TEST(MatchReplayTest, AResultItsRecordsDoNotComeToIsRefused) {
    const TRecordedMatch& recorded = Recorded();
    const auto result = static_cast<std::uint8_t>(recorded.Match->View().Result);
    // Pins the result to byte 5, which the rewrites below rely on.
    ASSERT_EQ(recorded.File[5], result);
    for (const TMatchResult other : {TMatchResult::FirstWon, TMatchResult::SecondWon,
                                     TMatchResult::Draw, TMatchResult::Stopped}) {
        // The true result would leave the file as it was, and that one plays.
        if (static_cast<std::uint8_t>(other) == result) continue;
        const TMatchReplayOutcome outcome =
            PlayMatchReplay(Rewritten(recorded.File, 5, static_cast<std::uint8_t>(other)));
        EXPECT_EQ(outcome.Problem.Id, TReplayProblemId::HeaderDamaged) << static_cast<int>(other);
    }
    // No result at all, or one past the last, is no header either.
    for (const std::uint8_t value : {std::uint8_t{0}, std::uint8_t{1}, std::uint8_t{6}})
        EXPECT_EQ(PlayMatchReplay(Rewritten(recorded.File, 5, value)).Problem.Id,
                  TReplayProblemId::HeaderDamaged)
            << int{value};
}

TEST(MatchReplayTest, AMatchIsNoSingleGamesReplay) {
    // The single game's reader does not take a match's file, nor a match's record as a file.
    EXPECT_EQ(PlayReplay(Recorded().File).Problem.Id, TReplayProblemId::MatchReplay);
    EXPECT_FALSE(IsMatchReplay(std::vector<std::uint8_t>{'V', 'S', 'R', 'P', 2}));
}

} // namespace
} // namespace vostral
