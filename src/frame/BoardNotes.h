// The notes over the board, without any toolkit: the pause and how to go on, the stage played
// with its goal, the chain as it grows. Which notes a frame carries and their words come from the
// game's view; where each lies, its band and its type are decided here, so that the window and
// the page draw the same notes over their frames (each with its own font, as the credits).
#pragma once

#include "FramePlan.h"
#include "GameView.h"
#include "MenuPlan.h"
#include "Messages.h"
#include "Render.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vostral::frame {

// In drawing order: a later note lies over an earlier one, so that the stage's goal stays
// readable over the pause's veil.
enum class TBoardNoteKind : std::uint8_t { Chain, Pause, Stage };
inline constexpr int BoardNoteKinds = 3;

// A note and the numbers its words carry: the stage and its marked pieces left, or the chain's
// steps and rate.
struct TBoardNote {
    TBoardNoteKind Kind = TBoardNoteKind::Chain;
    std::int32_t First = 0;
    std::int32_t Second = 0;
    friend constexpr bool operator==(const TBoardNote&, const TBoardNote&) = default;
};

struct TBoardNotes {
    std::array<TBoardNote, BoardNoteKinds> Notes{};
    int Count = 0;
};

// One line of a note: its top in the frame, the height of its type, whether bold.
struct TNoteLine {
    int Top = 0;
    int Pixels = 0;
    bool Bold = false;
};

// How a note is drawn: a band of BandColour at BandAlpha (0 clear, 255 solid) over the frame,
// then its title and its hint, if it has one, centred across the frame in TextColour. A line
// wider than the frame less NoteMargin on each side is set smaller until it fits.
struct TNoteStyle {
    TRect Band;
    TRgb BandColour;
    std::uint8_t BandAlpha = 0;
    TRgb TextColour;
    TNoteLine Title;
    TNoteLine Hint;
};

inline constexpr int NoteMargin = 4;
inline constexpr TRgb NoteBandColour{0, 0, 0};
inline constexpr TRgb NoteTextColour{255, 255, 255};
inline constexpr TRgb ChainTextColour{255, 224, 64};

// The chain over the upper middle, above the pieces that a chain usually takes; the pause veils
// the whole board, which still shows through (the pair can still be moved and turned while
// paused); the stage and its goal on a thin band over the top of the board, where the pair
// enters, so that the marked pieces below stay in sight.
inline constexpr std::array<TNoteStyle, BoardNoteKinds> NoteStyles{{
    {{0, 84, FrameSide, 40}, NoteBandColour, 128, ChainTextColour, {88, 30, true}, {}},
    {{0, 0, FrameSide, FrameSide},
     NoteBandColour,
     150,
     NoteTextColour,
     {118, 44, true},
     {176, 16, false}},
    {{0, 0, FrameSide, 18}, NoteBandColour, 160, NoteTextColour, {2, 13, false}, {}},
}};

constexpr const TNoteStyle& NoteStyle(TBoardNoteKind kind) {
    return NoteStyles[static_cast<std::size_t>(kind)];
}

// The type of a line that measured `measured` pixels wide at `pixels`: as large as the plan
// says, smaller if that is wider than the frame inside its margins.
constexpr int FittedNotePixels(int pixels, int measured) {
    constexpr int room = FrameSide - 2 * NoteMargin;
    if (measured <= room || measured <= 0) return pixels;
    const int fitted = pixels * room / measured;
    return fitted < 1 ? 1 : fitted;
}

// The key the menu names for Pause: the same key goes on again.
constexpr std::string_view PauseKeyLabel() {
    for (const TMenuEntry& entry : MenuBar)
        if (entry.Kind == TMenuEntryKind::Item && entry.Action == TMenuAction::Command &&
            entry.Command == TCommand::Pause)
            return entry.ShortcutLabel;
    return {};
}
static_assert(!PauseKeyLabel().empty(), "the pause note names the key that goes on");

// The marked pieces of the stage still on the board, the hidden row included, as the stage
// clear counts them.
inline int TargetsLeft(const TGameView& view) {
    int left = 0;
    for (int x = TGame::FirstColumn; x <= TGame::LastColumn; ++x)
        for (int y = TGame::EntryRow; y <= TGame::BottomRow; ++y)
            if (view.Cell(x, y).Target) ++left;
    return left;
}

// The notes a frame of this view carries, in drawing order: the chain from its first step until
// the next pair is due, the pause while the player has paused, the stage while one is played.
inline TBoardNotes PlanBoardNotes(const TGameView& view) {
    TBoardNotes notes;
    const auto add = [&notes](TBoardNote note) {
        notes.Notes[static_cast<std::size_t>(notes.Count++)] = note;
    };
    const TGameState state = view.State();
    const bool resolving = state >= gsPromotion && state <= gsRemoval;
    if (resolving && view.ChainSteps() > 0)
        add({TBoardNoteKind::Chain, view.ChainSteps(), view.ChainRate()});
    if (view.Paused()) add({TBoardNoteKind::Pause});
    const bool played = state >= gsNextTurn && state <= gsStageClear;
    if (played && view.Stage() >= 1 && view.Stage() <= TGame::LastStage)
        add({TBoardNoteKind::Stage, view.Stage(), TargetsLeft(view)});
    return notes;
}

// A note's words in the translator's language: its title, and its hint (empty for none).
struct TNoteWords {
    std::string Title;
    std::string Hint;
};

inline TNoteWords NoteWords(const TBoardNote& note, const TTranslator& translator) {
    const auto number = [](std::int32_t n) { return std::to_string(n); };
    switch (note.Kind) {
    case TBoardNoteKind::Stage:
        return {FormatText(translator.Translate(text::BoardStageGoal),
                           {number(note.First), number(note.Second)}),
                {}};
    case TBoardNoteKind::Chain:
        return {FormatText(translator.Translate(text::BoardChain),
                           {number(note.First), number(note.Second)}),
                {}};
    case TBoardNoteKind::Pause:
        return {translator.Translate(text::BoardPaused),
                FormatText(translator.Translate(text::BoardResumeHint), {PauseKeyLabel()})};
    }
    return {};
}

// The kinds as the simulator prints them.
constexpr std::string_view BoardNoteName(TBoardNoteKind kind) {
    constexpr std::array<std::string_view, BoardNoteKinds> names{"chain", "pause", "stage"};
    return names[static_cast<std::size_t>(kind)];
}

} // namespace vostral::frame
