// Why a key or a button was not bound, as a sentence in the player's language that names who
// holds it: the window's keys dialog and the page's keys panel say the same.
#pragma once

#include "KeyBindings.h"
#include "Messages.h"
#include "Render.h"

#include <string>
#include <string_view>

namespace vostral::frame {

// A caption without its access key: "一時停止(&P)" is 一時停止, "&English" English.
inline std::string WithoutAccessKey(std::string_view caption) {
    std::string shown;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption.substr(i, 2) == "(&" && i + 3 < caption.size() && caption[i + 3] == ')') {
            i += 3; // the letter in brackets too
            continue;
        }
        if (caption[i] == '&') continue;
        shown += caption[i];
    }
    return shown;
}

// The sentence for a refusal, empty when nothing was refused; button: a controller's button.
inline std::string RefusalText(const TBindResult& result, bool button, const TTranslator& texts) {
    switch (result.Problem) {
    case TBindProblem::None:
        return {};
    case TBindProblem::Action: {
        const TPlayActionPlan& holder = PlayActionPlans[static_cast<std::size_t>(result.Holder)];
        const std::string name = texts.Translate({"Keys", holder.Caption.data()});
        return FormatText(
            texts.Translate(button ? text::ButtonTakenByAction : text::KeyTakenByAction), {name});
    }
    case TBindProblem::Menu: {
        const std::string item =
            WithoutAccessKey(texts.Translate({"Menu", result.MenuCaption.data()}));
        return FormatText(texts.Translate(text::KeyTakenByMenu), {item});
    }
    case TBindProblem::Reserved:
        return texts.Translate(text::KeyReserved);
    }
    return {};
}

} // namespace vostral::frame
