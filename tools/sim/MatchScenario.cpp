/*
 * Drives a match of two games from parsed scenario lines and prints its state as text. Execute
 * picks the action by the line's name and hands the rest to the match, to Run or to Replay. Run is
 * where the virtual clock moves, so "tick", "run" and "until" share one beat. "record" has to come
 * before "replay", which writes the recording out, plays it back and compares the two endings as
 * text.
 */
#include "MatchScenario.h"

#include "ReplayEnd.h"
#include "ReplayPlayer.h"
#include "Snapshot.h"

#include <iostream>
#include <vector>

#include <array>
#include <limits>

namespace vostral::sim {

namespace {

// The 32-bit limit held in 64 bits, as ParseNumber takes its bounds: a number that passes it fits
// the narrowing casts below.
constexpr std::int64_t IntMax = std::numeric_limits<std::int32_t>::max();

} // namespace

void WriteMatch(std::ostream& out, const TMatch& match) {
    const TMatchView view = match.View();
    out << "match " << MatchResultName(view.Result) << (view.Paused ? " paused" : "") << " target "
        << view.TargetPoints << '\n';
    for (int player = 0; player < TMatch::Players; ++player) {
        const TMatchSideView& side = view.Sides[static_cast<std::size_t>(player)];
        const TGameView board = match.Board(player);
        // The side's figures belong to the match, while the play time printed below comes from the
        // game's own figures.
        const TMatchFigures& figures = side.Figures;
        out << "player " << player << " state " << static_cast<int>(board.State()) << " score "
            << board.Score() << " time " << match.Game(player).Figures().PlayTime << " waiting "
            << side.Waiting << " incoming " << side.Incoming << " carry " << side.Carry << " gauge "
            << side.Gauge << " tray " << side.Tray.Large << ' ' << side.Tray.Rows << ' '
            << side.Tray.Singles << '\n';
        out << "figures " << player << " chains " << figures.Chains << " longest "
            << figures.LongestChain << " sent " << figures.Sent << " cancelled "
            << figures.Cancelled << " received " << figures.Received << " pieces "
            << figures.PiecesPlaced << " a-minute " << figures.PiecesPerMinute() << '\n';
    }
}

// Host is declared before Match in the class, so it exists when the match is built on it and is
// destroyed after it.
TMatchScenario::TMatchScenario(std::ostream& out, const TMatchRules& rules)
    : Out(out), Match(std::make_unique<TMatch>(Host, rules)) {}

TMatchRules TMatchScenario::RulesOf(const TCommandLine& line) {
    ExpectArgs(line, 0, 5);
    TMatchRules rules;
    // Fields and names run in the order of the line's words, one index serving all three; a new
    // rule needs its place in both lists and a new count in both checks.
    std::int32_t* const fields[] = {&rules.TargetPoints, &rules.MarginMs, &rules.MarginStepMs,
                                    &rules.RowsPerTurn, &rules.DelayMs};
    static constexpr std::string_view names[] = {"target points", "margin", "margin step",
                                                 "rows a turn", "delay"};
    // ExpectArgs lets 0 to 5 words through; this narrows them to none, which keeps the defaults of
    // TMatchRules, or all five.
    if (!line.Args.empty() && line.Args.size() != 5)
        throw TScenarioError("versus: give all five numbers or none");
    // Target points and rows a turn, at 0 and 3, start at 1; the three times may be 0. So "versus
    // 0 0 0 1 0" is refused for its first word.
    for (std::size_t i = 0; i < line.Args.size(); ++i)
        *fields[i] = static_cast<std::int32_t>(
            ParseNumber(line.Args[i], names[i], i == 0 || i == 3 ? 1 : 0, IntMax));
    return rules;
}

int TMatchScenario::Player(std::string_view text) const {
    return static_cast<int>(ParseNumber(text, "player", 0, TMatch::Players - 1));
}

// Only whole intervals pass and a remainder is dropped: were the interval 50, a run of 120 would
// tick twice and leave the clock 100 further on.
void TMatchScenario::Run(std::int64_t ms, int player, int state) {
    for (std::int64_t left = ms; left >= TTimerModel::PlayInterval;
         left -= TTimerModel::PlayInterval) {
        // The clock moves before the tick, so the match and then the computer players see the same
        // new time.
        Host.ClockMs += TTimerModel::PlayInterval;
        Match->Command(0, TCommand::Tick);
        for (int i = 0; i < TMatch::Players; ++i)
            if (Computers[static_cast<std::size_t>(i)])
                Computers[static_cast<std::size_t>(i)]->Act(*Match, i, Host.ClockMs);
        // Tested after the tick and the computers' moves, so a game already in the wanted state
        // still gets one beat. The default player of -1 turns the test off.
        if (player >= 0 && static_cast<int>(Match->Board(player).State()) == state) return;
    }
    if (player >= 0) Out << "until: state " << state << " not reached\n";
}

void TMatchScenario::Execute(const TCommandLine& line) {
    const std::string_view name = line.Name;
    if (name == "start" || name == "pause" || name == "cancel") {
        ExpectArgs(line, 0, 0);
        // These lines name no player; the command goes in under player 0.
        Match->Command(0, name == "start"   ? TCommand::Start
                          : name == "pause" ? TCommand::Pause
                                            : TCommand::Cancel);
    } else if (name == "key" || name == "keyup") {
        ExpectArgs(line, 2, 2);
        const auto key = static_cast<int>(ParseNumber(line.Args[1], "key code", 0, 255));
        Match->Command(Player(line.Args[0]), name == "key" ? TCommand::KeyDown : TCommand::KeyUp,
                       key);
    } else if (name == "put") {
        ExpectArgs(line, 5, 5);
        // The line gives player, column, row, facing, type, but PutPiece takes the type before the
        // facing, hence word 4 before word 3.
        Match->Prepare(Player(line.Args[0]))
            .PutPiece(ParseColumn(line.Args[1]), ParseRow(line.Args[2]), ParseType(line.Args[4]),
                      ParseFacing(line.Args[3]));
    } else if (name == "next") {
        ExpectArgs(line, 5, 5);
        TGame& game = Match->Prepare(Player(line.Args[0]));
        for (int i = 0; i < TGame::NextSlots; ++i) {
            // Word 0 is the player, then come pairs of type and facing: slot 0 reads words 1 and
            // 2, slot 1 words 3 and 4.
            const auto index = static_cast<std::size_t>(1 + 2 * i);
            game.PutNextPiece(i, ParseType(line.Args[index]), ParseFacing(line.Args[index + 1]));
        }
    } else if (name == "tick") {
        ExpectArgs(line, 0, 0);
        Run(TTimerModel::PlayInterval);
    } else if (name == "run") {
        ExpectArgs(line, 1, 1);
        Run(ParseNumber(line.Args[0], "milliseconds", 0, IntMax));
    } else if (name == "until") {
        ExpectArgs(line, 2, 2);
        // IntMax milliseconds, nearly 25 days of virtual time, is the bound that ends the wait for
        // a state that never comes.
        Run(IntMax, Player(line.Args[0]),
            static_cast<int>(ParseNumber(line.Args[1], "state", gsWaiting, gsRankingDue)));
    } else if (name == "computer") {
        ExpectArgs(line, 2, 3);
        const int player = Player(line.Args[0]);
        const auto level =
            static_cast<int>(ParseNumber(line.Args[1], "level", 1, TComputerPlayer::Levels));
        const auto seed = line.Args.size() == 3 ? ParseNumber(line.Args[2], "seed", 0, IntMax) : 0;
        // A second "computer" line for the same player replaces the first; without a seed word the
        // seed is 0.
        Computers[static_cast<std::size_t>(player)] =
            std::make_unique<TComputerPlayer>(level, static_cast<std::uint64_t>(seed));
    } else if (name == "record") {
        ExpectArgs(line, 0, 0);
        // A later "record" line reuses the object and calls Begin again.
        if (!Recording) Recording = std::make_unique<TMatchRecording>();
        Recording->Begin(*Match);
    } else if (name == "replay") {
        ExpectArgs(line, 0, 0);
        Replay();
    } else if (name == "print") {
        ExpectArgs(line, 0, 0);
        WriteMatch(Out, *Match);
    } else if (name == "board") {
        ExpectArgs(line, 1, 1);
        WriteSnapshot(Out, Match->Game(Player(line.Args[0])));
    } else {
        throw TScenarioError("unknown command in a match: " + std::string(name));
    }
}

// The match recorded since the "record" line, written into its file and played back: its lines,
// and whether they are the lines of the match as it was played.
void TMatchScenario::Replay() {
    if (!Recording) throw TScenarioError("replay: no match is being recorded (record first)");
    std::vector<std::uint8_t> file(TMatchRecording::MaxFileBytes);
    // The buffer starts at the largest file size and shrinks to the count WriteFile returns; a
    // count of 0 is reported as too long.
    file.resize(Recording->WriteFile(*Match, file));
    if (file.empty()) throw TScenarioError("replay: the match is too long for a replay");
    const std::string played = MatchEndLines(*Match);
    const TMatchReplayOutcome outcome = PlayMatchReplay(file);
    // A refused file is printed as a result and raises no error.
    if (outcome.Problem) {
        Out << "replay refused: player " << outcome.Player << " problem "
            << static_cast<int>(outcome.Problem.Id) << '\n';
        return;
    }
    const std::string replayed = MatchEndLines(outcome);
    // The replayed lines end in a newline, so the verdict starts its own line.
    Out << replayed << (replayed == played ? "replay agrees" : "replay differs") << " bytes "
        << file.size() << '\n';
}

// Both overloads only gather values and share one formatter, so played and replayed text can
// differ only where a value does.
std::string MatchEndLines(const TMatch& match) {
    const TMatchView view = match.View();
    std::array<TMatchEndPlayer, TMatch::Players> players{};
    for (int i = 0; i < TMatch::Players; ++i) {
        const auto index = static_cast<std::size_t>(i);
        players[index] = {SummaryOf(match.Game(i)), ViewHash(match.Board(i)),
                          view.Sides[index].Figures};
    }
    return MatchEndLines(view.Result, players);
}

std::string MatchEndLines(const TMatchReplayOutcome& outcome) {
    std::array<TMatchEndPlayer, TMatch::Players> players{};
    for (std::size_t i = 0; i < players.size(); ++i)
        players[i] = {outcome.Players[i].Reached, outcome.Players[i].Hash, outcome.Figures[i]};
    return MatchEndLines(outcome.Result, players);
}

} // namespace vostral::sim
