// What is written over the board, and where, for both front ends: the lesson's instruction
// in a band along the top while a step is played, and the start prompt across the middle of
// the title board (the board before a game, or cleared at rest). The pieces show through the
// band, so that the pair entering under it is still seen.
#pragma once

#include "FramePlan.h"
#include "GameView.h"
#include "Messages.h"
#include "SourceText.h"

namespace vostral::frame {

enum class TCaptionPlace : std::uint8_t { None, LessonBand, Prompt };

struct TBoardCaption {
    TCaptionPlace Place = TCaptionPlace::None;
    TSourceText Text{"", ""};
    // A second line under the prompt: the lesson offered at a first start.
    bool Offer = false;
    TSourceText OfferText{"", ""};
};

// touch: the page shows its touch buttons, whose 開始 starts a game, in place of the keys.
// offerLesson: the store has not yet kept that the lesson was offered (a first start).
inline TBoardCaption BoardCaption(const TGameView& view, bool touch, bool offerLesson) {
    if (view.LessonStep() != 0) return {TCaptionPlace::LessonBand, view.LessonText()};
    if (!view.TitleBoard()) return {};
    TBoardCaption prompt{TCaptionPlace::Prompt,
                         touch ? text::StartPromptTouch : text::StartPromptKeys};
    prompt.Offer = offerLesson;
    prompt.OfferText = touch ? text::LessonOfferTouch : text::LessonOfferKeys;
    return prompt;
}

// The first start's offer of the lesson is answered, never to be made again, once the player's
// own game leaves the title board: the lesson taken (done or skipped later), or a game of the
// player's own begun (practice played on from a replay keeps the store as it was).
inline bool LessonOfferAnswered(const TGameView& ownGame) {
    return ownGame.LessonStep() != 0 || (ownGame.State() != gsWaiting && !ownGame.Practice());
}

inline constexpr TRgb CaptionTextColour{255, 255, 255};
inline constexpr TRgb CaptionBandColour{0, 0, 0};
inline constexpr int CaptionBandAlpha = 184; // of 255
inline constexpr int CaptionMargin = 4;
// The lesson's band: its text wrapped to the board's width, as many lines as it takes.
inline constexpr int LessonCaptionPixels = 12;
inline constexpr int LessonCaptionLineHeight = 15;
// The prompt: one line, larger, its band centred on the board.
inline constexpr int PromptCaptionPixels = 20;
inline constexpr int PromptCaptionLineHeight = 26;
inline constexpr int PromptCaptionTop = FrameSide / 2 - PromptCaptionLineHeight / 2 - CaptionMargin;

} // namespace vostral::frame
