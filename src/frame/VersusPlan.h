// A match on one screen, as data both front ends read: each player's keys and the rule that
// refuses a key another player or a menu item holds, where each board, its panel and its tray
// go, and how a tray and a match's end are written. No toolkit.
#pragma once

#include "FramePlan.h"
#include "Match.h"
#include "MenuPlan.h"
#include "VirtualKeys.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vostral::frame {

// ---- Each player's keys.

// What a player's key does; the game is sent the action's own key, so that a match and its
// replay know nothing of which keyboard keys a player chose.
enum class TVersusAction : std::uint8_t { MoveLeft, MoveRight, TurnLeft, TurnRight, FastDrop };
inline constexpr std::size_t VersusActions = 5;
inline constexpr std::size_t VersusKeysPerAction = 3;

inline constexpr std::array<int, VersusActions> VersusGameKeys{
    VirtualKey::Left, VirtualKey::Right, VirtualKey::Z, VirtualKey::X, VirtualKey::Down};

// A letter's key has its capital's code.
constexpr int LetterKey(char capital) {
    return static_cast<int>(capital);
}

// One player's keys, by action; 0 is an empty place.
struct TPlayerKeys {
    std::array<std::array<int, VersusKeysPerAction>, VersusActions> Keys{};

    constexpr std::optional<TVersusAction> ActionOfKey(int key) const {
        if (key == 0) return std::nullopt;
        for (std::size_t a = 0; a < VersusActions; ++a)
            for (const int bound : Keys[a])
                if (bound == key) return static_cast<TVersusAction>(a);
        return std::nullopt;
    }
    constexpr bool Holds(int key) const { return ActionOfKey(key).has_value(); }
};

// Player one plays on the left of the keyboard, player two on today's keys: the arrows and the
// keypad, Z and X.
inline constexpr TPlayerKeys PlayerOneKeys{{{
    {LetterKey('A'), 0, 0},
    {LetterKey('D'), 0, 0},
    {LetterKey('W'), LetterKey('Q'), 0},
    {LetterKey('E'), 0, 0},
    {LetterKey('S'), 0, 0},
}}};
inline constexpr TPlayerKeys PlayerTwoKeys{{{
    {VirtualKey::Left, VirtualKey::Numpad4, 0},
    {VirtualKey::Right, VirtualKey::Numpad6, 0},
    {VirtualKey::Up, VirtualKey::Z, VirtualKey::Numpad5},
    {VirtualKey::X, VirtualKey::Numpad8, 0},
    {VirtualKey::Down, VirtualKey::Numpad2, 0},
}}};

// A key of a player's, as the match takes it.
struct TPlayerKey {
    int Player = 0;
    int GameKey = 0;
};

// Why a key was not given to a player, and who holds it.
enum class TVersusKeyProblem : std::uint8_t { None, OtherPlayer, Menu, Empty };
struct TVersusKeyRefusal {
    TVersusKeyProblem Problem = TVersusKeyProblem::None;
    std::string_view MenuCaption; // for Menu: the item's caption, '&' and all
};

struct TVersusKeys {
    std::array<TPlayerKeys, TMatch::Players> Players{PlayerOneKeys, PlayerTwoKeys};

    // The player a key belongs to and what the game is sent for it. Alone against the
    // computer the player plays on both sets.
    constexpr std::optional<TPlayerKey> Route(int key, bool againstComputer) const {
        for (int player = 0; player < TMatch::Players; ++player) {
            const auto action = Players[static_cast<std::size_t>(player)].ActionOfKey(key);
            if (!action) continue;
            return TPlayerKey{againstComputer ? 0 : player,
                              VersusGameKeys[static_cast<std::size_t>(*action)]};
        }
        return std::nullopt;
    }

    // Gives key to the player's action in place slot; refused, and nothing changed, when the
    // other player holds it or it is a menu item's shortcut.
    constexpr TVersusKeyRefusal Bind(int player, TVersusAction action, std::size_t slot, int key) {
        if (key == 0 || slot >= VersusKeysPerAction) return {TVersusKeyProblem::Empty, {}};
        if (Players[player == 0 ? 1u : 0u].Holds(key)) return {TVersusKeyProblem::OtherPlayer, {}};
        if (const TMenuEntry* item = MenuShortcutOf(key))
            return {TVersusKeyProblem::Menu, item->Caption};
        TPlayerKeys& own = Players[player == 1 ? 1u : 0u];
        // A key moves from another action of the player's own to this one.
        for (auto& keys : own.Keys)
            for (int& bound : keys)
                if (bound == key) bound = 0;
        own.Keys[static_cast<std::size_t>(action)][slot] = key;
        return {};
    }
};

// ---- What the menu starts: the opponent of a match.

// The menu's argument: 0 two players on one screen, 1 to 5 the computer's level.
inline constexpr int TwoPlayers = 0;
constexpr bool AgainstComputer(int opponent) {
    return opponent >= 1 && opponent <= 5;
}

// ---- Where everything goes (the window's client, the page's canvas), in the frame's pixels.

// One player's side: the tray above the board, the board, and beside it (on the outer side)
// the panel with the score, the chain counter and the next pair.
struct TVersusSidePlan {
    TRect Tray;
    TRect Board;
    TRect Panel;
};

struct TVersusPlan {
    int Width = 0;
    int Height = 0;
    std::array<TVersusSidePlan, TMatch::Players> Sides{};
    TRect Status; // the line under both boards: paused, who won, the figures
};

inline constexpr int VersusTrayHeight = 20;
inline constexpr int VersusPanelWidth = 104;  // the computer's name on a line
inline constexpr int VersusStatusHeight = 84; // the result, each player's figures, the rematch
inline constexpr int VersusBoardGap = 8;      // the window's green between the two boards

// The layout at the design size, both boards at the frame's size (compact: player two's board,
// the computer's on a phone, at half the size, under its panel).
constexpr TVersusPlan VersusLayout(bool compact = false) {
    TVersusPlan plan;
    const int side = FrameSide;
    const int second = compact ? FrameSide / 2 : FrameSide;
    plan.Sides[0].Panel = {0, VersusTrayHeight, VersusPanelWidth, side};
    plan.Sides[0].Tray = {VersusPanelWidth, 0, side, VersusTrayHeight};
    plan.Sides[0].Board = {VersusPanelWidth, VersusTrayHeight, side, side};
    const int left = VersusPanelWidth + side + VersusBoardGap;
    plan.Sides[1].Tray = {left, 0, second, VersusTrayHeight};
    plan.Sides[1].Board = {left, VersusTrayHeight, second, second};
    plan.Sides[1].Panel = {left + second, VersusTrayHeight, VersusPanelWidth, side};
    plan.Width = left + second + VersusPanelWidth;
    plan.Status = {0, VersusTrayHeight + side, plan.Width, VersusStatusHeight};
    plan.Height = VersusTrayHeight + side + VersusStatusHeight;
    return plan;
}

// ---- How a tray reads: a large icon for five rows, a row's, then single pieces.

inline constexpr std::string_view TrayLargeIcon = "◆";
inline constexpr std::string_view TrayRowIcon = "■";
inline constexpr std::string_view TraySingleIcon = "●";

inline std::string TrayIcons(const TTray& tray) {
    std::string icons;
    const auto repeat = [&icons](int count, std::string_view icon) {
        for (int i = 0; i < count; ++i)
            icons += icon;
    };
    repeat(tray.Large, TrayLargeIcon);
    repeat(tray.Rows, TrayRowIcon);
    repeat(tray.Singles, TraySingleIcon);
    return icons;
}

} // namespace vostral::frame
