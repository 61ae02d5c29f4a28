// A versus match: two games side by side, dealt the same pairs from one seed, whose chains bury
// each other in obstruction pieces. A removal step's points become obstruction pieces at the
// target points' rate, the remainder carried to the next step; the new pieces first cancel
// what is in flight towards their own player (attacks that cross cancel first), then what
// waits for that player, and the excess flies to the opponent. An attack is a message: sent at
// the sender's moment (its play time), it arrives DelayMs later and drops at the receiver's
// next turn after that, a row at a time and at most RowsPerTurn rows a turn, each drop written
// into the receiver's own record (Versus.h), so that an online match can use the same rule and
// a match replays exactly. After the margin time the target points fall, so that matches end.
// The player whose pair cannot enter loses; both in the same tick of the match is a draw.
//
// Front ends reach a match through Command alone (a player's keys with that player's index;
// Tick, Start, Pause and Cancel act on the whole match whatever the index) and read it through
// Board (each player's game, as TGameView) and View (trays, what waits, the result, the
// figures). No toolkit; nothing is allocated during play.
#pragma once

#include "Game.h"
#include "GameView.h"
#include "Versus.h"

#include <array>
#include <cstdint>

namespace vostral {

// The numbers of a match (chosen by self-play: docs/versus.md).
struct TMatchRules {
    std::int32_t TargetPoints = 3;      // points that make one obstruction piece
    std::int32_t MarginMs = 90'000;     // play time after which the target points fall
    std::int32_t MarginStepMs = 15'000; // after the margin, a quarter less every so often
    std::int32_t RowsPerTurn = 3;       // rows that drop on a player at most in one turn
    std::int32_t DelayMs = 1'000;       // an attack's time in flight
    // The target points at a moment of play: TargetPoints until the margin, then three
    // quarters of the step before at each MarginStepMs, never below 1.
    std::int32_t TargetAt(std::int32_t playMs) const;
};

enum class TMatchResult : std::uint8_t {
    NotStarted = 0,
    Playing = 1,
    FirstWon = 2,  // player 0's opponent could not place its pair
    SecondWon = 3, // and the other way round
    Draw = 4,      // both in the same tick
    Stopped = 5,   // cancelled from the menu
};

// What one player did in a match, as the end of the match and its replay tell it.
struct TMatchFigures {
    std::int32_t Chains = 0;       // landings that removed something
    std::int32_t LongestChain = 0; // removal steps after one landing, at most
    std::int32_t Sent = 0;         // obstruction pieces sent over, after cancelling
    std::int32_t Cancelled = 0;    // obstruction pieces of the opponent's that this one cancelled
    std::int32_t Received = 0;     // obstruction pieces that dropped on this board
    std::int32_t PiecesPlaced = 0;
    std::int32_t PlayTimeMs = 0;
    std::int32_t PiecesPerMinute() const {
        if (PlayTimeMs < 1000) return 0;
        return static_cast<std::int32_t>(std::int64_t{PiecesPlaced} * 60000 / PlayTimeMs);
    }
    bool operator==(const TMatchFigures&) const = default;
};

// The tray above a board shows what waits in icons: a large one for five rows, a row's, and
// single pieces.
struct TTray {
    static constexpr int LargeWorth = 5 * TGame::FallingSlots;
    static constexpr int RowWorth = TGame::FallingSlots;
    int Large = 0;
    int Rows = 0;
    int Singles = 0;
};
TTray TrayOf(std::int32_t pieces);

struct TMatchSideView {
    std::int32_t Waiting = 0;  // arrived, drops at the next turn
    std::int32_t Incoming = 0; // still in flight towards this player
    std::int32_t Carry = 0;    // points of this player's not yet worth a piece
    int Gauge = 0;             // 0 to 100: what waits and flies, against the rows of a turn
    TTray Tray;                // Waiting and Incoming together, as icons
    TMatchFigures Figures;
};

struct TMatchView {
    TMatchResult Result = TMatchResult::NotStarted;
    bool Paused = false;
    std::int32_t TargetPoints = 0; // as it stands at the longer play time of the two
    std::array<TMatchSideView, 2> Sides{};
};

class TMatch {
public:
    static constexpr int Players = 2;
    // Attacks in flight towards one player at once; more are merged into the last.
    static constexpr int MaxFlights = 16;

    explicit TMatch(TGameHost& host, const TMatchRules& rules = {});
    TMatch(const TMatch&) = delete;
    TMatch& operator=(const TMatch&) = delete;

    // The one way in. Keys (KeyDown, KeyUp) go to the player's game; Tick ticks each game whose
    // own timer is due (a front end ticks the match at TTimerModel::PlayInterval); Start begins
    // a match (or a rematch once one has ended) on a seed read from the wall clock once; Pause
    // pauses or resumes both; Cancel stops the match. Other commands, and keys of a player
    // other than 0 and 1, are refused (false).
    bool Command(int player, TCommand command, int argument = 0);
    // Each player's board, read-only.
    TGameView Board(int player) const { return Sides[Index(player)].Game.View(); }
    const TGame& Game(int player) const { return Sides[Index(player)].Game; }
    // A player's game for its set-up steps (TGame::PutPiece ...), as the simulator and the
    // tests set up a position; play never uses it.
    TGame& Prepare(int player) { return Sides[Index(player)].Game; }
    TMatchView View() const;
    const TMatchRules& Rules() const { return MatchRules; }
    // Every game of a player's from now on is recorded (TMatchRecording, MatchReplay.h).
    void SetRecorder(int player, TReplayRecorder* recorder) {
        Sides[Index(player)].Game.SetRecorder(recorder);
    }
    // The wall clock's seconds the pairs were dealt from.
    std::int64_t Seed() const { return SeedSeconds; }

private:
    struct TFlight {
        std::int32_t ArrivalMs = 0;
        std::int32_t Pieces = 0;
    };
    // One player: the game, and the host and match link it sees, which answer its wall clock
    // with the match's seed and pass everything else on to the front end's host.
    struct TSide final : TGameHost, TVersusLink {
        TSide(TMatch& match, int player);
        TWallClock WallClock() override { return {Match.SeedSeconds, 0}; }
        std::int64_t MonotonicMs() override { return Match.Host.MonotonicMs(); }
        void DrawBoard() override { Match.Host.DrawBoard(); }
        void ShowMessage(const TMessage& message) override { Match.Host.ShowMessage(message); }
        std::string EnterName(const TMessage& title) override {
            return Match.Host.EnterName(title);
        }
        void PlaySound(TSound sound) override { Match.Host.PlaySound(sound); }
        void KeepMusicAlive() override { Match.Host.KeepMusicAlive(); }
        void StopMusic() override {}
        void PauseResumeMusic() override {}
        void HiScoreChanged(THiScore&) override {}
        void Scored(std::int32_t points, std::int32_t chainStep) override;
        int ObstructionDue() override;
        void ToppedOut() override { Topped = true; }

        void Reset();
        std::int32_t Now() const { return Game.Figures().PlayTime; }
        // Pieces still in flight towards this player at its moment; how many of its flights have
        // arrived by a moment, and those moved into what waits.
        std::int32_t InFlight() const;
        int Arrived(std::int32_t now) const;
        void Land();

        TMatch& Match;
        int Player;
        TGame Game;
        std::array<TFlight, MaxFlights> Flights{}; // towards this player, oldest first
        int FlightCount = 0;
        std::int32_t Waiting = 0;
        std::int32_t Carry = 0;
        std::int32_t RowsThisTurn = 0;
        std::int64_t LastTickMs = 0;
        bool Topped = false;
        TMatchFigures Figures;
    };

    static std::size_t Index(int player) { return player == 1 ? 1 : 0; }
    TSide& Opponent(const TSide& side) { return Sides[side.Player == 0 ? 1 : 0]; }
    void Start();
    void Tick();
    void End(TMatchResult result);
    // An attack of pieces from sender: cancels what flies towards it, then what waits for it,
    // and sends the rest.
    void Attack(TSide& sender, std::int32_t pieces);

    TGameHost& Host;
    TMatchRules MatchRules;
    std::array<TSide, Players> Sides;
    TMatchResult Result = TMatchResult::NotStarted;
    bool Paused = false;
    std::int64_t SeedSeconds = 0;
};

} // namespace vostral
