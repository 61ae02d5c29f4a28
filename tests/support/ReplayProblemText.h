// Why a replay was refused, in English as the simulator prints it: empty for no problem. The
// tests compare these sentences, so a fault's identity and its words are checked together.
#pragma once

#include "Catalogues.h"
#include "Render.h"
#include "ReplayProblem.h"

#include <string>

namespace vostral::test {

inline std::string InEnglish(const TReplayProblem& problem) {
    return RenderReplayProblem(problem, TranslatorFor(TLanguage::English));
}

} // namespace vostral::test
