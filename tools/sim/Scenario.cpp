#include "Scenario.h"

#include "BoardNotes.h"

#include "HiScoreTable.h"
#include "MatchScenario.h"
#include "SettingsFile.h"
#include "Snapshot.h"
#include "VirtualKeys.h"

#include <array>
#include <charconv>
#include <limits>

namespace vostral::sim {

namespace {

constexpr std::int64_t IntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t IntMin = std::numeric_limits<std::int32_t>::min();

// The result holds views into the caller's text, so it must not outlive that text. "put  3 4"
// gives the name "put", the arguments "3" and "4", and the rest "3 4".
TCommandLine Split(std::string_view line) {
    TCommandLine command;
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    std::size_t pos = 0;
    bool first = true;
    while (pos < line.size()) {
        while (pos < line.size() && isBlank(line[pos]))
            ++pos;
        // Blanks at the end of the line lead here; going on would add an empty word.
        if (pos >= line.size()) break;
        // Set once, at the second word, and running to the end of the line, so a file name or an
        // answer keeps the blanks inside it.
        if (!first && command.Rest.empty()) command.Rest = line.substr(pos);
        std::size_t end = pos;
        while (end < line.size() && !isBlank(line[end]))
            ++end;
        const std::string_view word = line.substr(pos, end - pos);
        if (first)
            command.Name = word;
        else
            command.Args.push_back(word);
        first = false;
        pos = end;
    }
    // The rest was cut before the end of the line was looked at, so trailing blanks and the
    // carriage return of a CRLF file come off here.
    while (!command.Rest.empty() && isBlank(command.Rest.back()))
        command.Rest.remove_suffix(1);
    return command;
}

} // namespace

// The number must fill the whole text: "12x" stops at the x and is refused, and so are an empty
// word and a leading plus sign. A number too large for 64 bits also ends in the "not a number"
// error, before the range is looked at. Both limits are allowed values.
std::int64_t ParseNumber(std::string_view text, std::string_view what, std::int64_t min,
                         std::int64_t max) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw TScenarioError(std::string(what) + " is not a number: " + std::string(text));
    if (value < min || value > max)
        throw TScenarioError(std::string(what) + " " + std::string(text) + " out of range " +
                             std::to_string(min) + ".." + std::to_string(max));
    return value;
}

// Both bounds are inclusive. With 0 and 1 and two words given, the error reads "expected 0 or 1
// argument, got 2".
void ExpectArgs(const TCommandLine& line, std::size_t min, std::size_t max) {
    const std::size_t n = line.Args.size();
    if (n >= min && n <= max) return;
    std::string expected = std::to_string(min);
    if (max != min) expected += (max == min + 1 ? " or " : " to ") + std::to_string(max);
    throw TScenarioError(std::string(line.Name) + ": expected " + expected + " argument" +
                         (max == 1 ? "" : "s") + ", got " + std::to_string(n));
}

TFacing ParseFacing(std::string_view text) {
    const auto dir = static_cast<int>(ParseNumber(text, "facing", fcUp, fcRight));
    // The range alone is not enough: 3 lies between the bounds but is no facing.
    if (!IsFacing(dir))
        throw TScenarioError("facing must be 0, 2, 4 or 6, not " + std::string(text));
    return static_cast<TFacing>(dir);
}

// A cell where a piece can be: a column of the board, a row of the board or the hidden row.
int ParseColumn(std::string_view text) {
    return static_cast<int>(ParseNumber(text, "column", TGame::FirstColumn, TGame::LastColumn));
}
int ParseRow(std::string_view text) {
    return static_cast<int>(ParseNumber(text, "row", TGame::EntryRow, TGame::BottomRow));
}

// The cast relies on the range check before it, which lets through only numbers from the first
// piece type to the last.
TPieceType ParseType(std::string_view text) {
    return static_cast<TPieceType>(ParseNumber(text, "type", ptKing, ptWanderingObstruction));
}

// A first start: no store, so the record keeps the defaults the game starts with.
TSimulation::TSimulation(std::ostream& out) : Host(out), Engine(Host) {}

TSimulation::~TSimulation() = default;

void TSimulation::Send(vostral::TCommand command, int argument) {
    if (Games) Games->Before(Engine, command, argument);
    Engine.Command(command, argument);
    if (!Games || !Games->After(Engine)) return;
    const std::span<const std::uint8_t> file = Games->File();
    LastGame.File.assign(file.begin(), file.end());
    LastGame.Reached = SummaryOf(Engine);
    LastGame.Hash = ViewHash(Engine.View());
    LastGame.Assisted = Engine.View().RunAssisted();
}

void TSimulation::Execute(std::string_view text) {
    const TCommandLine line = Split(text);
    if (line.Name.empty() || line.Name.front() == '#') return;
    if (Versus) {
        Versus->Execute(line);
        return;
    }
    if (line.Name == "versus") {
        Versus = std::make_unique<TMatchScenario>(Host.Output(), TMatchScenario::RulesOf(line));
        return;
    }

    using THandler = void (TSimulation::*)(const TCommandLine&);
    struct TCommand {
        std::string_view Name;
        THandler Handler;
    };
    static constexpr TCommand Commands[] = {
        {"clock", &TSimulation::Clock},
        {"wait", &TSimulation::Wait},
        {"tick", &TSimulation::Tick},
        {"ticks", &TSimulation::Ticks},
        {"run", &TSimulation::RunFor},
        {"until", &TSimulation::Until},
        {"next", &TSimulation::Next},
        {"put", &TSimulation::Put},
        {"empty", &TSimulation::MakeEmpty},
        {"gauge", &TSimulation::Gauge},
        {"point", &TSimulation::SetPoint},
        {"answer", &TSimulation::Answer},
        {"language", &TSimulation::ChooseLanguage},
        {"figures", &TSimulation::ShowFigures},
        {"statistics", &TSimulation::ShowStatistics},
        {"print", &TSimulation::Print},
        {"assists", &TSimulation::SetAssists},
        {"landing", &TSimulation::Landing},
        {"stage", &TSimulation::ChooseStage},
        {"maxstage", &TSimulation::MaxStage},
        {"credits", &TSimulation::Credits},
        {"notes", &TSimulation::Notes},
        {"load", &TSimulation::Load},
        {"save", &TSimulation::Save},
        {"hiscore", &TSimulation::HiScoreTable},
        {"autoplay", &TSimulation::Autoplay},
        {"watched", &TSimulation::RunWatched},
        {"takeover", &TSimulation::TakeOver},
    };
    for (const TCommand& command : Commands) {
        if (command.Name == line.Name) {
            (this->*command.Handler)(line);
            return;
        }
    }

    // The commands without arguments that the window's menu and keyboard give.
    struct TSimpleCommand {
        std::string_view Name;
        vostral::TCommand Command;
    };
    static constexpr std::array<TSimpleCommand, 4> GameCommands{{
        {"start", vostral::TCommand::Start},
        {"daily", vostral::TCommand::Daily},
        {"pause", vostral::TCommand::Pause},
        {"cancel", vostral::TCommand::Cancel},
    }};
    for (const TSimpleCommand& command : GameCommands) {
        if (command.Name == line.Name) {
            ExpectArgs(line, 0, 0);
            Send(command.Command);
            return;
        }
    }
    if (line.Name == "key" || line.Name == "keyup") {
        ExpectArgs(line, 1, 1);
        const auto key = static_cast<int>(ParseNumber(line.Args[0], "key code", 0, 255));
        Send(line.Name == "key" ? vostral::TCommand::KeyDown : vostral::TCommand::KeyUp, key);
        return;
    }
    if (line.Name == "lesson") {
        ExpectArgs(line, 1, 1);
        Send(vostral::TCommand::Lesson,
             static_cast<int>(ParseNumber(line.Args[0], "lesson step", 0, TGame::LessonSteps)));
        return;
    }
    if (line.Name == "caption") {
        ExpectArgs(line, 0, 0);
        WriteCaption(Host.Output(), Engine, Host.Translation());
        return;
    }
    if (line.Name == "answer-cancel") {
        ExpectArgs(line, 0, 0);
        Host.NextAnswer.reset();
        return;
    }
    throw TScenarioError("unknown command: " + std::string(line.Name));
}

void TSimulation::Run(std::int64_t ms, std::optional<int> untilState) {
    std::int64_t left = ms;
    while (Engine.View().Timer().Enabled && Engine.View().Timer().Interval <= left) {
        Advance(Engine.View().Timer().Interval);
        left -= Engine.View().Timer().Interval;
        Send(vostral::TCommand::Tick);
        if (untilState && Engine.View().State() == *untilState) return;
    }
    Advance(left);
    if (untilState) Host.Output() << "until: state " << *untilState << " not reached\n";
}

void TSimulation::Clock(const TCommandLine& line) {
    ExpectArgs(line, 2, 2);
    // The upper bound leaves room for the multiplication: at the limit, seconds * 1000 is about
    // half of what 64 bits hold, so adding up to 999 ms cannot overflow.
    const std::int64_t seconds =
        ParseNumber(line.Args[0], "seconds", 0, std::numeric_limits<std::int64_t>::max() / 2000);
    const std::int64_t ms = ParseNumber(line.Args[1], "milliseconds", 0, 999);
    // Sets the clock outright instead of adding to it, so a script may also move it back.
    Host.ClockMs = seconds * 1000 + ms;
}

void TSimulation::Wait(const TCommandLine& line) {
    ExpectArgs(line, 1, 1);
    // Only the clock moves; no tick is delivered, however many intervals go by.
    Advance(ParseNumber(line.Args[0], "milliseconds", 0, IntMax));
}

void TSimulation::Tick(const TCommandLine& line) {
    ExpectArgs(line, 0, 1);
    Advance(line.Args.empty() ? Engine.View().Timer().Interval
                              : ParseNumber(line.Args[0], "milliseconds", 0, IntMax));
    Send(vostral::TCommand::Tick);
}

void TSimulation::Ticks(const TCommandLine& line) {
    ExpectArgs(line, 1, 2);
    const std::int64_t count = ParseNumber(line.Args[0], "count", 0, 1'000'000);
    const std::optional<std::int64_t> ms =
        line.Args.size() > 1 ? std::optional(ParseNumber(line.Args[1], "milliseconds", 0, IntMax))
                             : std::nullopt;
    for (std::int64_t i = 0; i < count; ++i) {
        Advance(ms.value_or(Engine.View().Timer().Interval));
        Send(vostral::TCommand::Tick);
    }
}

void TSimulation::RunFor(const TCommandLine& line) {
    ExpectArgs(line, 1, 1);
    Run(ParseNumber(line.Args[0], "milliseconds", 0, IntMax), std::nullopt);
}

void TSimulation::Until(const TCommandLine& line) {
    ExpectArgs(line, 1, 2);
    const auto state =
        static_cast<int>(ParseNumber(line.Args[0], "state", gsWaiting, gsRankingDue));
    // Ten minutes of virtual time unless the line says otherwise, so a state that never comes does
    // not keep the script running for ever.
    const std::int64_t ms =
        line.Args.size() > 1 ? ParseNumber(line.Args[1], "milliseconds", 0, IntMax) : 600000;
    Run(ms, state);
}

void TSimulation::Next(const TCommandLine& line) {
    ExpectArgs(line, 4, 4);
    for (int i = 0; i < TGame::NextSlots; ++i) {
        // Arguments come in pairs of type and facing: slot 0 reads words 0 and 1, slot 1 reads
        // words 2 and 3. The count of four above has to match the number of slots.
        const auto index = static_cast<std::size_t>(2 * i);
        Engine.PutNextPiece(i, ParseType(line.Args[index]), ParseFacing(line.Args[index + 1]));
    }
}

void TSimulation::Put(const TCommandLine& line) {
    ExpectArgs(line, 4, 5);
    const int x = ParseColumn(line.Args[0]);
    const int y = ParseRow(line.Args[1]);
    const TFacing facing = ParseFacing(line.Args[2]);
    const TPieceType type = ParseType(line.Args[3]);
    const bool target = line.Args.size() == 5;
    // The word is checked before the piece is put, so a misspelt one raises an error and leaves
    // the board as it was.
    if (target && line.Args[4] != "target")
        throw TScenarioError("put: the fifth word can only be 'target', not " +
                             std::string(line.Args[4]));
    Engine.PutPiece(x, y, type, facing, target);
}

void TSimulation::MakeEmpty(const TCommandLine& line) {
    if (line.Args.empty()) {
        // The whole board, hidden row included: a stage layout stripped to set up a position.
        Engine.ClearBoard();
        return;
    }
    // ExpectArgs takes a range and would let a single argument through, so the count is checked by
    // hand.
    if (line.Args.size() != 2)
        throw TScenarioError("empty: expected 0 or 2 arguments, got " +
                             std::to_string(line.Args.size()));
    const int x = ParseColumn(line.Args[0]);
    const int y = ParseRow(line.Args[1]);
    Engine.ClearCell(x, y);
}

void TSimulation::Gauge(const TCommandLine& line) {
    ExpectArgs(line, 1, 1);
    Engine.SetGauge(static_cast<int>(ParseNumber(line.Args[0], "gauge", IntMin, IntMax)));
}

// The score of the current game, as captures would have made it.
void TSimulation::SetPoint(const TCommandLine& line) {
    ExpectArgs(line, 1, 1);
    Engine.SetScore(static_cast<std::int32_t>(ParseNumber(line.Args[0], "score", 0, IntMax)));
}

// Takes the rest of the line, so "answer big fish" gives the name "big fish". It serves one
// dialog; the host forgets it afterwards.
void TSimulation::Answer(const TCommandLine& line) {
    if (line.Rest.empty()) throw TScenarioError("answer: expected a name");
    Host.NextAnswer = std::string(line.Rest);
}

void TSimulation::ChooseLanguage(const TCommandLine& line) {
    ExpectArgs(line, 1, 1);
    const auto language = LanguageFromCode(line.Args[0]);
    if (!language)
        throw TScenarioError("language: " + std::string(line.Args[0]) + ": not ja or en");
    SetLanguage(*language);
}

void TSimulation::ShowFigures(const TCommandLine& line) {
    ExpectArgs(line, 0, 0);
    Host.WholeBoxes = true;
}

// The statistics box as the window shows it, from the store loaded.
void TSimulation::ShowStatistics(const TCommandLine& line) {
    ExpectArgs(line, 0, 0);
    if (!Host.StorePath) throw TScenarioError("statistics: no store loaded");
    Host.ShowRendered(RenderStatistics(ReadStatisticsFile(*Host.StorePath), Host.Translation()));
}

void TSimulation::ChooseStage(const TCommandLine& line) {
    ExpectArgs(line, 1, 1);
    Send(vostral::TCommand::Stage,
         static_cast<int>(ParseNumber(line.Args[0], "stage", 0, TGame::LastStage)));
}

void TSimulation::MaxStage(const TCommandLine& line) {
    ExpectArgs(line, 1, 1);
    // Any 32-bit value is accepted, even one outside the range of the stage command, so a script
    // can try records that play would not give.
    const auto stage =
        static_cast<std::int32_t>(ParseNumber(line.Args[0], "stage", IntMin, IntMax));
    Engine.ChangeRecord([&](THiScore& record) { record.MaxStage = stage; });
}

void TSimulation::Credits(const TCommandLine& line) {
    ExpectArgs(line, 0, 0);
    WriteCredits(Host.Output(), Engine);
}

// The notes a frame carries now, as the window and the page draw them over the board: the kind
// and its numbers, then its words in the language chosen.
void TSimulation::Notes(const TCommandLine& line) {
    ExpectArgs(line, 0, 0);
    std::ostream& out = Host.Output();
    const frame::TBoardNotes notes = frame::PlanBoardNotes(Engine.View());
    if (notes.Count == 0) out << "notes none\n";
    for (int i = 0; i < notes.Count; ++i) {
        const frame::TBoardNote& note = notes.Notes[static_cast<std::size_t>(i)];
        const frame::TNoteWords words = frame::NoteWords(note, Host.Translation());
        out << "note " << frame::BoardNoteName(note.Kind);
        if (note.Kind != frame::TBoardNoteKind::Pause)
            out << ' ' << note.First << ' ' << note.Second;
        out << " | " << words.Title;
        if (!words.Hint.empty()) out << " / " << words.Hint;
        out << '\n';
    }
}

void TSimulation::Print(const TCommandLine& line) {
    ExpectArgs(line, 0, 0);
    WriteSnapshot(Host.Output(), Engine);
}

// The View menu's assist items: the bits of those on, sent as the window sends them and kept
// in its settings, which a save writes.
void TSimulation::SetAssists(const TCommandLine& line) {
    ExpectArgs(line, 1, 1);
    Settings.Assists =
        static_cast<int>(ParseNumber(line.Args[0], "assists", 0, vostral::AllAssists));
    Send(vostral::TCommand::Assists, Settings.Assists);
}

void TSimulation::Landing(const TCommandLine& line) {
    ExpectArgs(line, 0, 0);
    WriteLanding(Host.Output(), Engine);
}

// The settings as the window reads them when it is made; the stage menu follows the record.
// From now on a changed record is written to this file at once.
void TSimulation::Load(const TCommandLine& line) {
    if (line.Rest.empty()) throw TScenarioError("load: expected a file");
    const std::string path(line.Rest);
    Engine.ChangeRecord([&](THiScore& record) { LoadSettingsFile(path, Settings, record); });
    Host.StorePath = path;
    // The assists the store keeps on, sent as the window sends them when it is made.
    Send(vostral::TCommand::Assists, Settings.Assists);
}

// The settings as the window writes them when it closes, the file's record merged in.
void TSimulation::Save(const TCommandLine& line) {
    if (line.Rest.empty()) throw TScenarioError("save: expected a file");
    // Saving does not make this file the store: StorePath stays what the last load set, and later
    // record changes go there.
    Engine.ChangeRecord(
        [&](THiScore& record) { SaveSettingsFile(std::string(line.Rest), Settings, record); });
}

// A line of the other game, the one watched beside the script's own: "watched start",
// "watched run 3000". It has a clock of its own and prints what it says as the script's game
// does.
void TSimulation::RunWatched(const TCommandLine& line) {
    if (line.Rest.empty()) throw TScenarioError("watched: expected a line for the watched game");
    if (!Watched) Watched = std::make_unique<TSimulation>(Host.Output());
    Watched->Execute(line.Rest);
}

// The script's game plays on from the watched game's position as practice, as the window's
// game does from a replay on show; refused while a game of the player's own is under way.
void TSimulation::TakeOver(const TCommandLine& line) {
    ExpectArgs(line, 0, 0);
    if (!Watched) throw TScenarioError("takeover: no game is watched (a \"watched\" line first)");
    if (!Engine.TakeOver(Watched->Game()))
        Host.Output() << "takeover refused: a game of the player's own is under way\n";
}

void TSimulation::HiScoreTable(const TCommandLine& line) {
    ExpectArgs(line, 1, 1);
    Send(vostral::TCommand::HiScore,
         static_cast<int>(ParseNumber(line.Args[0], "table", htNormal, htDaily)));
}

namespace {

// Takes the printed lines of an autoplay and throws them away.
class TNullBuffer final : public std::streambuf {
protected:
    // Without a buffer of its own, the stream hands over its characters here. Returning the
    // character reports success; an end-of-file value would put the stream in a failed state.
    int overflow(int c) override { return c; }
};

} // namespace

// A player who presses keys at random between the timer events and starts a new game as soon
// as one ends, for ms of the virtual clock. Nothing is printed meanwhile but the count of games
// at the end: it serves to play long stretches quickly, for speed and for robustness.
void TSimulation::Autoplay(const TCommandLine& line) {
    ExpectArgs(line, 2, 2);
    std::int64_t left = ParseNumber(line.Args[0], "milliseconds", 0, IntMax * 1000);
    TRandom player;
    player.Seed(static_cast<std::uint64_t>(ParseNumber(line.Args[1], "seed", 0, IntMax)));

    std::ostream& out = Host.Output();
    TNullBuffer nothing;
    std::ostream quiet(&nothing);
    Host.SetOutput(quiet);
    std::int64_t games = 0;
    while (left > 0) {
        if (Engine.View().State() == gsWaiting) {
            Send(vostral::TCommand::Start);
            ++games;
        }
        if (!Engine.View().Timer().Enabled) Send(vostral::TCommand::Pause); // a paused game goes on
        const std::int64_t interval = Engine.View().Timer().Interval;
        if (interval > left) {
            Advance(left);
            break;
        }
        Advance(interval);
        left -= interval;
        Send(vostral::TCommand::Tick);
        // One event in two brings a key: mostly moves and turns, sometimes the fast drop.
        switch (player.Draw(12)) {
        case 0:
            Send(vostral::TCommand::KeyDown, VirtualKey::Left);
            break;
        case 1:
            Send(vostral::TCommand::KeyDown, VirtualKey::Right);
            break;
        case 2:
            Send(vostral::TCommand::KeyDown, VirtualKey::Up);
            break;
        case 3:
            Send(vostral::TCommand::KeyDown, VirtualKey::X);
            break;
        case 4:
            Send(vostral::TCommand::KeyDown, VirtualKey::Down);
            break;
        case 5:
            Send(vostral::TCommand::KeyUp, VirtualKey::Down);
            break;
        default:
            break;
        }
    }
    Host.SetOutput(out);
    out << "autoplay " << games << (games == 1 ? " game" : " games") << '\n';
}

} // namespace vostral::sim
