// A match on one screen as both front ends play it: the match, the computer opponent when
// there is one, and each player's keys. A front end hands it the keys pressed and the ticks of
// its timer and reads the match back; it holds no rule of its own, and the match pauses,
// stops and starts again as a whole. Large (a match): make it once.
#pragma once

#include "Computer.h"
#include "Match.h"
#include "VersusPlan.h"

#include <cstdint>
#include <optional>

namespace vostral::frame {

class TVersusSession {
public:
    explicit TVersusSession(TGameHost& host) : Match(host) {}
    TVersusSession(const TVersusSession&) = delete;
    TVersusSession& operator=(const TVersusSession&) = delete;

    // A match against that opponent (TwoPlayers, or the computer's level) from now on; the
    // computer's slips are drawn from seed.
    void Begin(int opponent, std::uint64_t seed) {
        Opponent = opponent;
        Computer.reset();
        if (AgainstComputer(opponent)) Computer.emplace(opponent, seed);
        On = true;
        Match.Command(0, TCommand::Start);
    }
    // The same opponent again, once the match has ended.
    bool Rematch() {
        if (!On || Match.View().Result == TMatchResult::Playing) return false;
        Match.Command(0, TCommand::Start);
        return true;
    }
    // Back to the single game: the match stops where it stands.
    void Leave() {
        if (Match.View().Result == TMatchResult::Playing) Match.Command(0, TCommand::Cancel);
        On = false;
        Computer.reset();
    }

    // A key pressed or let go: to the player whose set holds it; false for a key of nobody's,
    // or one of the computer's side (which it refuses).
    bool Key(bool down, int key) {
        const auto routed = Keys.Route(key, Computer.has_value());
        if (!routed) return false;
        return Match.Command(routed->Player, down ? TCommand::KeyDown : TCommand::KeyUp,
                             routed->GameKey);
    }
    // A game controller's key for a player (pads join as players): the game's own keys.
    bool PadKey(int player, bool down, int gameKey) {
        if (Computer && player != 0) return false;
        return Match.Command(player, down ? TCommand::KeyDown : TCommand::KeyUp, gameKey);
    }
    // The timer fired: the match, then the computer, on the clock the match reads.
    void Tick(std::int64_t nowMs) {
        Match.Command(0, TCommand::Tick);
        if (Computer) Computer->Act(Match, 1, nowMs);
    }
    void Pause() { Match.Command(0, TCommand::Pause); }
    void Cancel() { Match.Command(0, TCommand::Cancel); }

    // A command of the front end's menu, keys and timer while the match is on: the keys to
    // their players, Start a rematch, Pause both boards; the first Cancel stops a match under
    // way and leaves its figures on show, the next goes back to the single game. The single
    // game's timer, stages, tables and today's game wait for the match (false, as do a key of
    // nobody's and a rematch before the end).
    bool MenuCommand(TCommand command, int argument, std::int64_t nowMs) {
        switch (command) {
        case TCommand::KeyDown:
        case TCommand::KeyUp:
            return Key(command == TCommand::KeyDown, argument);
        case TCommand::Start:
            return Rematch();
        case TCommand::Pause:
            Pause();
            return true;
        case TCommand::Cancel:
            if (Match.View().Result == TMatchResult::Playing)
                Cancel();
            else
                Leave();
            return true;
        case TCommand::Tick:
            Tick(nowMs);
            return true;
        default:
            return false;
        }
    }

    bool Active() const { return On; }
    // Ticking: a match under way and not paused.
    bool Running() const {
        const TMatchView view = Match.View();
        return On && view.Result == TMatchResult::Playing && !view.Paused;
    }
    bool ComputerPlays() const { return Computer.has_value(); }
    int OpponentChosen() const { return Opponent; }

    TMatch Match;
    TVersusKeys Keys;

private:
    std::optional<TComputerPlayer> Computer;
    int Opponent = TwoPlayers;
    bool On = false;
};

} // namespace vostral::frame
