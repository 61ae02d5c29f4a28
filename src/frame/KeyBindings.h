// The keys of play as the player chose them, keyboard and game controller: one set for one
// player, a value that both front ends read the same way. A front end turns a key or a button
// into its action here and sends the game the action's own key, so the game and its replays
// know nothing of what the player pressed.
#pragma once

#include "MenuPlan.h"
#include "SourceText.h"
#include "VirtualKeys.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vostral::frame {

enum class TPlayAction : std::uint8_t {
    MoveLeft,
    MoveRight,
    TurnLeft,
    TurnRight,
    FastDrop,
    InstantDrop
};
inline constexpr std::size_t PlayActions = 6;
inline constexpr std::size_t KeysPerAction = 3;
inline constexpr std::size_t ButtonsPerAction = 2;

// A game controller's buttons that may be bound; the left stick counts as the D-pad. Start and
// Back stay the menu's (start, pause).
enum class TPadButton : std::uint8_t {
    None,
    DpadLeft,
    DpadRight,
    DpadUp,
    DpadDown,
    South, // A on most pads
    East,  // B
    West,  // X
    North, // Y
    LeftShoulder,
    RightShoulder,
};
inline constexpr std::size_t PadButtons = 11; // None included

struct TPadButtonPlan {
    std::string_view Name; // as the store keeps it
    std::string_view Caption;
};
inline constexpr std::array<TPadButtonPlan, PadButtons> PadButtonPlans{{
    {"None", QT_TRANSLATE_NOOP("Keys", "なし")},
    {"DpadLeft", QT_TRANSLATE_NOOP("Keys", "十字キー左")},
    {"DpadRight", QT_TRANSLATE_NOOP("Keys", "十字キー右")},
    {"DpadUp", QT_TRANSLATE_NOOP("Keys", "十字キー上")},
    {"DpadDown", QT_TRANSLATE_NOOP("Keys", "十字キー下")},
    {"South", QT_TRANSLATE_NOOP("Keys", "A ボタン（下）")},
    {"East", QT_TRANSLATE_NOOP("Keys", "B ボタン（右）")},
    {"West", QT_TRANSLATE_NOOP("Keys", "X ボタン（左）")},
    {"North", QT_TRANSLATE_NOOP("Keys", "Y ボタン（上）")},
    {"LeftShoulder", QT_TRANSLATE_NOOP("Keys", "L ボタン")},
    {"RightShoulder", QT_TRANSLATE_NOOP("Keys", "R ボタン")},
}};

struct TPlayActionPlan {
    std::string_view Name; // as the store keeps it
    std::string_view Caption;
    int GameKey; // what the game is sent for it
    std::array<int, KeysPerAction> DefaultKeys;
    std::array<TPadButton, ButtonsPerAction> DefaultButtons;
};

// Today's keys are the defaults: the arrows, the keypad, Z and X, and Space for the instant drop
// (Space is the watching's pause only while a replay is on show, when no key reaches the game).
inline constexpr std::array<TPlayActionPlan, PlayActions> PlayActionPlans{{
    {"MoveLeft",
     QT_TRANSLATE_NOOP("Keys", "左へ移動"),
     VirtualKey::Left,
     {VirtualKey::Left, VirtualKey::Numpad4, 0},
     {TPadButton::DpadLeft, TPadButton::None}},
    {"MoveRight",
     QT_TRANSLATE_NOOP("Keys", "右へ移動"),
     VirtualKey::Right,
     {VirtualKey::Right, VirtualKey::Numpad6, 0},
     {TPadButton::DpadRight, TPadButton::None}},
    {"TurnLeft",
     QT_TRANSLATE_NOOP("Keys", "左回転"),
     VirtualKey::Z,
     {VirtualKey::Up, VirtualKey::Z, VirtualKey::Numpad5},
     {TPadButton::DpadUp, TPadButton::South}},
    {"TurnRight",
     QT_TRANSLATE_NOOP("Keys", "右回転"),
     VirtualKey::X,
     {VirtualKey::X, VirtualKey::Numpad8, 0},
     {TPadButton::East, TPadButton::None}},
    {"FastDrop",
     QT_TRANSLATE_NOOP("Keys", "高速落下"),
     VirtualKey::Down,
     {VirtualKey::Down, VirtualKey::Numpad2, 0},
     {TPadButton::DpadDown, TPadButton::None}},
    {"InstantDrop",
     QT_TRANSLATE_NOOP("Keys", "即落下"),
     VirtualKey::InstantDrop,
     {VirtualKey::Space, 0, 0},
     {TPadButton::North, TPadButton::None}},
}};

// Keys the front ends keep for themselves: Tab moves the page's focus, Backspace clears a
// choice in the keys' dialog.
inline constexpr std::array<int, 2> ReservedKeys{VirtualKey::Tab, VirtualKey::Backspace};

// Why a key or a button was not bound, and who holds it.
enum class TBindProblem : std::uint8_t { None, Action, Menu, Reserved };
struct TBindResult {
    TBindProblem Problem = TBindProblem::None;
    TPlayAction Holder = TPlayAction::MoveLeft; // for Action
    std::string_view MenuCaption;               // for Menu: the item's caption, '&' and all
};

struct TKeyBindings {
    // 0 and TPadButton::None are empty places.
    std::array<std::array<int, KeysPerAction>, PlayActions> Keys{};
    std::array<std::array<TPadButton, ButtonsPerAction>, PlayActions> Buttons{};

    static constexpr TKeyBindings Defaults() {
        TKeyBindings bindings;
        for (std::size_t a = 0; a < PlayActions; ++a) {
            bindings.Keys[a] = PlayActionPlans[a].DefaultKeys;
            bindings.Buttons[a] = PlayActionPlans[a].DefaultButtons;
        }
        return bindings;
    }

    constexpr std::optional<TPlayAction> ActionOfKey(int key) const {
        if (key == 0) return std::nullopt;
        for (std::size_t a = 0; a < PlayActions; ++a)
            for (const int bound : Keys[a])
                if (bound == key) return static_cast<TPlayAction>(a);
        return std::nullopt;
    }
    constexpr std::optional<TPlayAction> ActionOfButton(TPadButton button) const {
        if (button == TPadButton::None) return std::nullopt;
        for (std::size_t a = 0; a < PlayActions; ++a)
            for (const TPadButton bound : Buttons[a])
                if (bound == button) return static_cast<TPlayAction>(a);
        return std::nullopt;
    }
    // The game's key for a key pressed, 0 for one bound to nothing.
    constexpr int GameKeyOf(int key) const {
        const std::optional<TPlayAction> action = ActionOfKey(key);
        return action ? PlayActionPlans[static_cast<std::size_t>(*action)].GameKey : 0;
    }
    constexpr int GameKeyOf(TPadButton button) const {
        const std::optional<TPlayAction> action = ActionOfButton(button);
        return action ? PlayActionPlans[static_cast<std::size_t>(*action)].GameKey : 0;
    }

    constexpr bool operator==(const TKeyBindings&) const = default;
};

// Puts key in place slot of action (0 clears that place). A key another action holds, a menu
// shortcut and a reserved key are refused, and nothing changes; a key the action holds already
// moves to that place.
constexpr TBindResult BindKey(TKeyBindings& bindings, TPlayAction action, std::size_t slot,
                              int key) {
    const auto a = static_cast<std::size_t>(action);
    if (key != 0) {
        for (const int reserved : ReservedKeys)
            if (key == reserved) return {TBindProblem::Reserved, action, {}};
        if (const TMenuEntry* item = MenuShortcutOf(key))
            return {TBindProblem::Menu, action, item->Caption};
        const std::optional<TPlayAction> holder = bindings.ActionOfKey(key);
        if (holder && *holder != action) return {TBindProblem::Action, *holder, {}};
        for (int& bound : bindings.Keys[a])
            if (bound == key) bound = 0;
    }
    bindings.Keys[a][slot] = key;
    return {};
}

constexpr TBindResult BindButton(TKeyBindings& bindings, TPlayAction action, std::size_t slot,
                                 TPadButton button) {
    const auto a = static_cast<std::size_t>(action);
    if (button != TPadButton::None) {
        const std::optional<TPlayAction> holder = bindings.ActionOfButton(button);
        if (holder && *holder != action) return {TBindProblem::Action, *holder, {}};
        for (TPadButton& bound : bindings.Buttons[a])
            if (bound == button) bound = TPadButton::None;
    }
    bindings.Buttons[a][slot] = button;
    return {};
}

// ---- As the store and the page's storage keep them: one line per set, action by action,
// "MoveLeft=37,100;MoveRight=39,102;..." for the keys and the buttons' names for the pad.

inline std::string KeysText(const TKeyBindings& bindings) {
    std::string text;
    for (std::size_t a = 0; a < PlayActions; ++a) {
        if (a) text += ';';
        text += PlayActionPlans[a].Name;
        text += '=';
        bool first = true;
        for (const int key : bindings.Keys[a]) {
            if (key == 0) continue;
            if (!first) text += ',';
            text += std::to_string(key);
            first = false;
        }
    }
    return text;
}

inline std::string ButtonsText(const TKeyBindings& bindings) {
    std::string text;
    for (std::size_t a = 0; a < PlayActions; ++a) {
        if (a) text += ';';
        text += PlayActionPlans[a].Name;
        text += '=';
        bool first = true;
        for (const TPadButton button : bindings.Buttons[a]) {
            if (button == TPadButton::None) continue;
            if (!first) text += ',';
            text += PadButtonPlans[static_cast<std::size_t>(button)].Name;
            first = false;
        }
    }
    return text;
}

namespace bindings_text {

// Calls each(action, slot, item) for every item of every action in text and marks the
// actions it names; false for text that is not of this form, names an action twice or one this
// game does not know.
template <typename TEach>
bool ForEachItem(std::string_view text, std::array<bool, PlayActions>& named, TEach each) {
    while (!text.empty()) {
        const std::size_t end = text.find(';');
        const std::string_view entry = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::size_t equals = entry.find('=');
        if (equals == std::string_view::npos) return false;
        const std::string_view name = entry.substr(0, equals);
        std::size_t action = PlayActions;
        for (std::size_t a = 0; a < PlayActions; ++a)
            if (PlayActionPlans[a].Name == name) action = a;
        if (action == PlayActions || named[action]) return false;
        named[action] = true;
        std::string_view items = entry.substr(equals + 1);
        std::size_t slot = 0;
        while (!items.empty()) {
            const std::size_t comma = items.find(',');
            if (!each(action, slot++, items.substr(0, comma))) return false;
            items = comma == std::string_view::npos ? std::string_view{} : items.substr(comma + 1);
        }
    }
    return true;
}

// No place bound twice, whoever holds it.
inline bool Distinct(const TKeyBindings& bindings) {
    for (std::size_t a = 0; a < PlayActions; ++a) {
        for (std::size_t s = 0; s < KeysPerAction; ++s) {
            const int key = bindings.Keys[a][s];
            if (key == 0) continue;
            for (const int reserved : ReservedKeys)
                if (key == reserved) return false;
            if (MenuShortcutOf(key)) return false;
            for (std::size_t b = 0; b < PlayActions; ++b)
                for (std::size_t t = 0; t < KeysPerAction; ++t)
                    if ((b != a || t != s) && bindings.Keys[b][t] == key) return false;
        }
        for (std::size_t s = 0; s < ButtonsPerAction; ++s) {
            const TPadButton button = bindings.Buttons[a][s];
            if (button == TPadButton::None) continue;
            for (std::size_t b = 0; b < PlayActions; ++b)
                for (std::size_t t = 0; t < ButtonsPerAction; ++t)
                    if ((b != a || t != s) && bindings.Buttons[b][t] == button) return false;
        }
    }
    return true;
}

} // namespace bindings_text

// The set the store keeps: keys and buttons as KeysText and ButtonsText write them. An action
// the text does not name keeps its defaults; a text that is damaged, names what this game does
// not know, or binds one key or button twice gives the defaults whole (empty texts too: a first
// start).
inline TKeyBindings KeyBindingsFromText(std::string_view keys, std::string_view buttons) {
    const TKeyBindings defaults = TKeyBindings::Defaults();
    TKeyBindings read; // every place empty until the text fills it
    std::array<bool, PlayActions> keysNamed{};
    const bool keysRead = bindings_text::ForEachItem(
        keys, keysNamed, [&](std::size_t action, std::size_t slot, std::string_view item) {
            int key = 0;
            const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), key);
            if (error != std::errc{} || end != item.data() + item.size()) return false;
            if (key <= 0 || key > 255 || slot >= KeysPerAction) return false;
            read.Keys[action][slot] = key;
            return true;
        });
    std::array<bool, PlayActions> buttonsNamed{};
    const bool buttonsRead = bindings_text::ForEachItem(
        buttons, buttonsNamed, [&](std::size_t action, std::size_t slot, std::string_view item) {
            if (slot >= ButtonsPerAction) return false;
            for (std::size_t b = 1; b < PadButtons; ++b) {
                if (PadButtonPlans[b].Name != item) continue;
                read.Buttons[action][slot] = static_cast<TPadButton>(b);
                return true;
            }
            return false;
        });
    if (!keysRead || !buttonsRead) return defaults;
    for (std::size_t a = 0; a < PlayActions; ++a) {
        if (!keysNamed[a]) read.Keys[a] = defaults.Keys[a];
        if (!buttonsNamed[a]) read.Buttons[a] = defaults.Buttons[a];
    }
    return bindings_text::Distinct(read) ? read : defaults;
}

} // namespace vostral::frame
