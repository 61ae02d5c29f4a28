#include "ReplayEnd.h"

#include "SimHost.h"

#include <iomanip>
#include <sstream>

namespace vostral::sim {

std::string ReplayEndLine(const TReplaySummary& end, std::uint64_t hash) {
    std::ostringstream line;
    line << "replay score " << end.Score << " total " << end.TotalPoint << " time "
         << end.PlayTimeMs << " stage " << end.Stage << " start " << end.StartStage << " hash "
         << std::hex << std::setw(16) << std::setfill('0') << hash;
    return line.str();
}

std::string GameOverBoxLine(const TMessage& gameOver, const TTranslator& translator) {
    const TRenderedMessage shown = RenderMessage(gameOver, translator);
    std::ostringstream line;
    line << "message ";
    WriteEscaped(line, shown.Caption);
    line << " | ";
    WriteEscaped(line, BoxText(shown));
    return line.str();
}

} // namespace vostral::sim
