// A replay gives back exactly what was recorded, plays the same game again, and a damaged or
// hostile file is refused with a message before anything is played.
#include "Replay.h"
#include "Game.h"
#include "GameView.h"
#include "ReplayPlayer.h"
#include "ReplayProblemText.h"
#include "VirtualClockHost.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vostral {
namespace {

using TBytes = std::vector<std::uint8_t>;
using F = TReplayFormat;

// The file of a recorder's events, with a made-up summary.
TBytes FileOf(TReplayRecorder& recorder, const TReplaySummary& summary = {}) {
    TBytes bytes(F::MaxFileBytes);
    // The buffer starts at the largest size and is cut to what WriteFile returns. A recorder that
    // has filled up returns zero, so its file comes out empty.
    bytes.resize(recorder.WriteFile(summary, bytes));
    return bytes;
}

// A file around hand-made events: header, events, checksum, as the recorder writes them.
TBytes FileAround(const TBytes& events, std::uint8_t version = F::Version) {
    TBytes bytes{F::Magic.begin(), F::Magic.end()};
    bytes.push_back(version);
    // Five zero bytes at offsets 5 to 9 complete the ten-byte header: four of magic, one of
    // version and these.
    for (const std::uint8_t field : {0, 0, 0, 0, 0})
        bytes.push_back(field);
    std::size_t size = events.size();
    // The length of the events goes out seven bits at a time, lowest first, with the high bit set
    // while more bytes follow: 300 becomes 0xAC 0x02.
    while (size >= 0x80U) {
        bytes.push_back(static_cast<std::uint8_t>(size | 0x80U));
        size >>= 7U;
    }
    bytes.push_back(static_cast<std::uint8_t>(size));
    bytes.insert(bytes.end(), events.begin(), events.end());
    // The sum covers the header, the length and the events, so it is taken before its own four
    // bytes are added, low byte first.
    const std::uint32_t sum = ReplayChecksum(bytes);
    for (unsigned i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(sum >> (8U * i)));
    return bytes;
}

// One event as the reader should give it back. The defaults let a table name just the fields its
// kind uses, and the comparison in the test looks at no others.
struct TStep {
    TStep(TReplayEvent::TKind kind, TCommand command = TCommand::Tick, int argument = 0,
          std::int64_t ms = 0, std::string text = {})
        : Kind(kind), Command(command), Argument(argument), Ms(ms), Text(std::move(text)) {}
    TReplayEvent::TKind Kind;
    TCommand Command = TCommand::Tick;
    int Argument = 0;
    // For a clock event this is the reading; for a wall event it is the first number of the wall
    // reading, which the reader also returns in Ms.
    std::int64_t Ms = 0;
    std::string Text;
};

// Every kind of event: ticks at a steady beat and a changed one, keys of play and others,
// commands with arguments, both clocks and a name.
std::vector<std::vector<TStep>> Commands() {
    using K = TReplayEvent;
    // Each inner list is one command followed by what the game read while it ran. The command must
    // come first, because the test hands element 0 to BeginCommand and the rest to the recorder's
    // read calls.
    std::vector<std::vector<TStep>> commands{
        {{K::Command, TCommand::Stage, 3}},
        {{K::Command, TCommand::Start}, {K::Wall, {}, 0, 1'700'000'000}, {K::Clock, {}, 0, 5000}}};
    std::int64_t clock = 5000;
    for (int i = 0; i < 150; ++i) {
        // The beat is 100 ms, except for i from 70 to 90, where it is 500. The 21 slow ticks make
        // the recorder leave a steady beat and later return to it; after the loop the clock stands
        // at 28,400.
        clock += i < 70 || i > 90 ? 100 : 500;
        commands.push_back({{K::Command, TCommand::Tick}, {K::Clock, {}, 0, clock}});
        if (i % 7 == 0) commands.push_back({{K::Command, TCommand::KeyDown, VirtualKey::Left}});
        if (i % 11 == 0) commands.push_back({{K::Command, TCommand::KeyUp, VirtualKey::Home}});
    }
    commands.push_back({{K::Command, TCommand::Tick}}); // a tick outside play reads nothing
    commands.push_back({{K::Command, TCommand::Tick},
                        {K::Clock, {}, 0, clock - 20}, // a host clock that ran back
                        {K::Name, {}, 0, 0, "棋譜 player"},
                        {K::Wall, {}, 0, 1'700'000'321}});
    commands.push_back({{K::Command, TCommand::HiScore, 1}});
    return commands;
}

TEST(ReplayTest, ReaderGivesBackEveryEventRecorded) {
    const auto recorder = std::make_unique<TReplayRecorder>();
    const auto commands = Commands();
    for (const auto& command : commands) {
        // Reads belong to the command that is open, so they go between BeginCommand and
        // EndCommand, in the order they happened.
        recorder->BeginCommand(command[0].Command, command[0].Argument);
        for (std::size_t i = 1; i < command.size(); ++i) {
            const TStep& read = command[i];
            if (read.Kind == TReplayEvent::Clock) recorder->Clock(read.Ms);
            // The 7 is the second number of the wall reading and is not compared below.
            if (read.Kind == TReplayEvent::Wall) recorder->Wall({read.Ms, 7});
            if (read.Kind == TReplayEvent::Name) recorder->Name(read.Text);
        }
        recorder->EndCommand();
    }
    // Five different numbers, so that a field written to the wrong place shows: StartStage must
    // come back as 1 and Stage as 5.
    const TBytes file = FileOf(*recorder, {1, 2, 3, 4, 5});
    TReplayReader reader;
    ASSERT_EQ(test::InEnglish(reader.Open(file)), "");
    EXPECT_EQ(reader.Summary().StartStage, 1);
    EXPECT_EQ(reader.Summary().Stage, 5);
    // The second pass shows that Rewind also puts back what the reader carries from event to
    // event, such as the running clock; otherwise the readings would come out shifted.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& command : commands) {
            for (const TStep& step : command) {
                const TReplayEvent event = reader.Next();
                ASSERT_EQ(event.Kind, step.Kind);
                if (step.Kind == TReplayEvent::Command) {
                    EXPECT_EQ(event.Command_, step.Command);
                    EXPECT_EQ(event.Argument, step.Argument);
                } else if (step.Kind == TReplayEvent::Name) {
                    EXPECT_EQ(event.Text, step.Text);
                } else {
                    EXPECT_EQ(event.Ms, step.Ms);
                }
            }
        }
        EXPECT_EQ(reader.Next().Kind, TReplayEvent::End);
        // Reading on past the end goes on giving End, so a caller may ask again without harm.
        EXPECT_EQ(reader.Next().Kind, TReplayEvent::End);
        reader.Rewind();
    }
}

// A game played with keys on a virtual clock, recorded, plays back to the same final state.
TEST(ReplayTest, PlaybackReachesTheRecordedGame) {
    TVirtualClockHost host;
    host.ClockMs = 1'700'000'000'123;
    const auto game = std::make_unique<TGame>(host);
    const auto recorder = std::make_unique<TReplayRecorder>();
    // The recorder must be in place before Start, or the replay would lack the command that begins
    // the game. The game gets a plain pointer; the test keeps ownership.
    game->SetRecorder(recorder.get());
    game->Command(TCommand::Start);
    for (int i = 0; i < 3000 && game->View().State() != gsWaiting; ++i) {
        // The step is the game's own current timer interval, so the clock moves as a real timer
        // would move it when the game changes its pace.
        host.ClockMs += game->View().Timer().Interval;
        game->Command(TCommand::Tick);
        // The multiples of nine are even and odd in turn, so the keys alternate: Left at 0, Up at
        // 9, Left at 18.
        if (i % 9 == 0) game->Command(TCommand::KeyDown, i % 2 ? VirtualKey::Up : VirtualKey::Left);
    }
    const TBytes file = FileOf(*recorder, SummaryOf(*game));
    const TReplayOutcome outcome = PlayReplay(file);
    EXPECT_EQ(test::InEnglish(outcome.Problem), "");
    EXPECT_EQ(outcome.Hash, ViewHash(game->View()));
    EXPECT_EQ(outcome.Reached.PlayTimeMs, game->Figures().PlayTime);
    // Guards against a game that ends early and proves little. A full run has 3335 commands: the
    // start, 3000 ticks and 334 keys; at least 2700 ticks are needed to pass.
    EXPECT_GT(outcome.Commands, 3000);

    TReplaySummary boasted = SummaryOf(*game);
    // The events stay the same and just the summary claims ten points more. The file is written
    // anew with a right checksum, so the difference shows when the score is played out.
    boasted.Score += 10;
    EXPECT_EQ(test::InEnglish(PlayReplay(FileOf(*recorder, boasted)).Problem),
              "the replay does not reproduce its recorded score: recorded " +
                  std::to_string(boasted.Score) + ", replayed " +
                  std::to_string(boasted.Score - 10));
}

TEST(ReplayTest, PlaybackRefusesEventsTheGameDidNotAskFor) {
    // A start that reads no wall clock, then a tick without its clock reading.
    const TBytes events{F::AnyCommand, static_cast<std::uint8_t>(TCommand::Start), 0,
                        F::AnyCommand, static_cast<std::uint8_t>(TCommand::Tick),  0,
                        F::End};
    // The bytes are well formed and the checksum is right, so opening finds nothing wrong; the
    // mismatch appears when the running game asks for a reading that is not next in the file.
    EXPECT_EQ(test::InEnglish(PlayReplay(FileAround(events)).Problem),
              "the game went out of step with the replay after command 1");
}

// Fifty commands given straight to the recorder, with no game behind them: a start and 49 ticks
// 100 ms apart. It serves as a file that opens, for the damage cases to change.
TBytes GoodFile() {
    const auto recorder = std::make_unique<TReplayRecorder>();
    recorder->BeginCommand(TCommand::Start, 0);
    recorder->Wall({1'700'000'000, 0});
    recorder->Clock(1'700'000'000'000);
    recorder->EndCommand();
    for (int i = 1; i < 50; ++i) {
        recorder->BeginCommand(TCommand::Tick, 0);
        recorder->Clock(1'700'000'000'000 + i * 100);
        recorder->EndCommand();
    }
    return FileOf(*recorder);
}

// Works on a copy and leaves the checksum as it was, so a change that the header checks let
// through is reported as a checksum error.
TBytes Changed(TBytes bytes, std::size_t at, std::uint8_t value) {
    bytes[at] = value;
    return bytes;
}

TBytes Cut(TBytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Puts count copies of one byte after head and closes with the end mark: 0xFF twelve times after a
// single token gives 14 bytes of events.
TBytes Repeated(std::uint8_t byte, std::size_t count, TBytes head = {}) {
    head.insert(head.end(), count, byte);
    head.push_back(F::End);
    return head;
}

// A signed number as the format writes it: zigzag, then varint.
TBytes Zigzag(std::int64_t n) {
    // Folds the sign into the lowest bit so that small numbers of either sign stay short: 0, -1,
    // 1, -2 become 0, 1, 2, 3. The left shift is done unsigned, and n >> 63 is all ones for a
    // negative n, which flips the other bits.
    std::uint64_t z = (static_cast<std::uint64_t>(n) << 1U) ^ static_cast<std::uint64_t>(n >> 63);
    TBytes bytes;
    for (; z >= 0x80U; z >>= 7U)
        bytes.push_back(static_cast<std::uint8_t>(z | 0x80U));
    bytes.push_back(static_cast<std::uint8_t>(z));
    return bytes;
}

// Each step within its bound, each repeated until the clock is far past what a game reaches:
// a beat of -2^50 ms in 300 runs of 64 ticks (past what 64 bits hold, which the player's sum
// overflowed), and readings of 2^50 ms one after the other.
TBytes ClockRunningPastItsBound(std::uint8_t token, std::int64_t step, std::uint8_t repeat,
                                int times) {
    TBytes events{token};
    const TBytes delta = Zigzag(step);
    events.insert(events.end(), delta.begin(), delta.end());
    for (int i = 0; i < times; ++i) {
        events.push_back(repeat);
        // A clock token needs its own difference each time, while a byte for a run of ticks stands
        // alone and reuses the beat given at the start. One repeat of a clock token therefore
        // gives two readings, each a step further.
        if (repeat == token) events.insert(events.end(), delta.begin(), delta.end());
    }
    events.push_back(F::End);
    return FileAround(events);
}

struct TDamage {
    std::string_view Name;
    TBytes File;
    std::string_view Message;
};

TEST(ReplayTest, DamagedAndHostileFilesAreRefused) {
    const TBytes good = GoodFile();
    TReplayReader reader;
    ASSERT_EQ(test::InEnglish(reader.Open(good)), "");
    const std::uint8_t tick = static_cast<std::uint8_t>(TCommand::Tick);
    // The order of the checks decides the message. Changes to the good file leave its checksum
    // stale, yet a bad magic, version or stage is named first, and a missing tail counts as cut
    // short rather than damaged. Cases about events go through FileAround, whose right checksum
    // lets the reader get as far as the events.
    const std::vector<TDamage> cases{
        {"empty", {}, "the file is cut short before its header"},
        {"cut in the magic", Cut(good, 3), "the file is cut short before its header"},
        {"cut in the header", Cut(good, 7), "the replay's header is damaged or cut short"},
        {"cut in the events", Cut(good, good.size() - 9), "the replay is cut short"},
        {"cut in the checksum", Cut(good, good.size() - 1), "the replay is cut short"},
        {"wrong magic", Changed(good, 0, 'W'), "the file is not a replay (wrong magic)"},
        {"a later version", Changed(good, 4, F::MatchVersion + 1),
         "the replay's version does not match this game's"},
        {"a match's version", Changed(good, 4, F::MatchVersion),
         "the replay is a versus match's, which does not play as one game's replay"},
        {"version 0", Changed(good, 4, 0), "the replay's version does not match this game's"},
        {"a byte flipped", Changed(good, good.size() - 6, 0x41),
         "the replay is damaged (checksum)"},
        {"bytes after the end",
         [&] {
             TBytes longer = good;
             longer.push_back(0);
             return longer;
         }(),
         "the replay has bytes after its end"},
        {"a huge file", TBytes(F::MaxFileBytes + 1, 0x40), "the file is too large for a replay"},
        {"an absurd start stage", Changed(good, 5, 99),
         "the replay's header is damaged or cut short"},
        {"an endless number", FileAround(Repeated(0xFF, 12, {F::ClockRead})),
         "the replay holds an absurd clock reading"},
        {"an absurd event count",
         [&] {
             // The ten header bytes stay and a new length follows: four bytes of 0xFF and a 0x0F
             // give 28 + 4 one bits, 4,294,967,295, with no events behind it.
             TBytes bytes = Cut(good, 10);
             for (std::uint8_t byte : {0xFF, 0xFF, 0xFF, 0xFF, 0x0F})
                 bytes.push_back(byte);
             return bytes;
         }(),
         "the replay's header is damaged or cut short"},
        {"no end mark", FileAround({F::TickRead, 0}),
         "the replay's events end without their end mark"},
        {"events after the end mark", FileAround({F::End, F::End}),
         "the replay has events after its end mark"},
        {"an unknown event", FileAround({0x30, F::End}), "the replay holds an unknown event"},
        {"an unknown command", FileAround({F::AnyCommand, 99, 0, F::End}),
         "the replay holds an unknown command"},
        {"an absurd argument", FileAround(Repeated(0xFF, 5, {F::AnyCommand, tick})),
         "the replay holds a damaged command argument"},
        {"an absurd name length", FileAround({F::NameRead, 0xC9, 1, F::End}),
         "the replay holds an absurd name length"},
        {"a name cut short", FileAround({F::NameRead, 10, 'a', 'b', F::End}),
         "the replay's name is cut short"},
        {"a damaged wall clock", FileAround({F::WallRead, 0, 0xE8, 0x07, F::End}),
         "the replay holds a damaged wall clock reading"},
        {"a repeat before any tick", FileAround({0x7F, F::End}),
         "the replay repeats a tick it never gave"},
        {"a billion ticks", FileAround(Repeated(0x7F, F::MaxEventBytes - 4, {F::TickRead, 0})),
         "the replay holds more ticks than a day of play"},
        {"a beat run past the clock's bound",
         ClockRunningPastItsBound(F::TickRead, -F::MaxClockStep, F::TickRunBase + 63, 300),
         "the replay's clock runs past where any game could take it"},
        {"readings summed past the clock's bound",
         ClockRunningPastItsBound(F::ClockRead, F::MaxClockStep, F::ClockRead, 1),
         "the replay's clock runs past where any game could take it"},
    };
    for (const TDamage& damage : cases) {
        EXPECT_EQ(test::InEnglish(reader.Open(damage.File)), damage.Message) << damage.Name;
        // The same reader opened the good file before these cases, so a refused file must also
        // leave no events of an earlier one to be read.
        EXPECT_EQ(reader.Next().Kind, TReplayEvent::End) << damage.Name;
        // Playing must refuse with the same words as opening, so the caller of either learns the
        // same reason.
        EXPECT_EQ(test::InEnglish(PlayReplay(damage.File).Problem), damage.Message) << damage.Name;
    }
}

// A name longer than a replay keeps is cut at a character's start, and the game is recorded.
TEST(ReplayTest, ALongNameIsCutAtACharacter) {
    // A hundred characters of three bytes make 300 bytes. A cut at byte 199 or 200 would fall
    // inside the 67th character, so that one has to go as a whole.
    std::string name;
    for (int i = 0; i < 100; ++i)
        name += "譜";
    const auto recorder = std::make_unique<TReplayRecorder>();
    recorder->BeginCommand(TCommand::Tick, 0);
    recorder->Name(name);
    recorder->EndCommand();
    const TBytes file = FileOf(*recorder);
    TReplayReader reader;
    ASSERT_EQ(test::InEnglish(reader.Open(file)), "");
    // The name was read during a tick, so the tick's command comes out first and has to be taken
    // before the name.
    ASSERT_EQ(reader.Next().Kind, TReplayEvent::Command);
    const TReplayEvent kept = reader.Next();
    ASSERT_EQ(kept.Kind, TReplayEvent::Name);
    EXPECT_EQ(kept.Text, name.substr(0, 198)); // 66 whole characters of three bytes
}

// A recorder that fills up says so and offers no file; the game goes on.
TEST(ReplayTest, AFullRecorderOffersNoFile) {
    const auto recorder = std::make_unique<TReplayRecorder>();
    // Each command takes at least one byte, so this many are enough to fill the recorder. The
    // bound ends the loop even if Full never turns true, and the check after it then fails.
    for (std::size_t i = 0; i < F::MaxEventBytes && !recorder->Full(); ++i) {
        recorder->BeginCommand(TCommand::KeyDown, 1000 + static_cast<int>(i));
        recorder->EndCommand();
    }
    EXPECT_TRUE(recorder->Full());
    EXPECT_TRUE(FileOf(*recorder).empty());
}

} // namespace
} // namespace vostral
