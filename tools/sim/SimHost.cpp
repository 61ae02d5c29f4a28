/*
 * Prints what the game reports to its host as lines of text on the current output. Boxes go from
 * ShowMessage through ShowRendered, with WriteEscaped keeping their text on one line. Records and
 * run figures reach a file only while StorePath is set.
 */
#include "SimHost.h"

#include "SettingsFile.h"

namespace vostral::sim {

void WriteEscaped(std::ostream& out, std::string_view text) {
    for (const char c : text) {
        switch (c) {
        case '\n':
            out << "\\n";
            break;
        case '\t':
            out << "\\t";
            break;
        case '\\':
            out << "\\\\";
            break;
        default:
            out << c;
            break;
        }
    }
}

void TSimHost::ShowMessage(const TMessage& message) {
    ShowRendered(RenderMessage(message, *Translator));
}

void TSimHost::ShowRendered(const TRenderedMessage& shown) {
    *Out << "message ";
    WriteEscaped(*Out, shown.Caption);
    *Out << " | ";
    WriteEscaped(*Out, WholeBoxes ? BoxText(shown) : shown.Text);
    *Out << '\n';
}

std::string TSimHost::EnterName(const TMessage& title) {
    *Out << "input ";
    WriteEscaped(*Out, RenderMessage(title, *Translator).Caption);
    *Out << " | ";
    // An empty string confirms an empty name; only a missing answer cancels. A cancel after "A"
    // was confirmed still returns "A".
    if (NextAnswer) {
        LastConfirmed = *NextAnswer;
        WriteEscaped(*Out, LastConfirmed);
    } else {
        *Out << "cancel";
    }
    *Out << '\n';
    // One answer serves one dialog; if kept, it would confirm the next one too.
    NextAnswer.reset();
    return LastConfirmed;
}

void TSimHost::PlaySound(TSound sound) {
    switch (sound) {
    case TSound::Ochi:
        *Out << "sound ochi\n";
        break;
    case TSound::Tori:
        *Out << "sound tori\n";
        break;
    case TSound::Jama:
        *Out << "sound jama\n";
        break;
    }
}

void TSimHost::HiScoreChanged(THiScore& record) {
    if (!StorePath) return;
    // Saved before the line is printed, so a save that throws leaves no store line.
    SaveHiScoreFile(*StorePath, record);
    *Out << "store ";
    WriteEscaped(*Out, *StorePath);
    *Out << '\n';
}

// A finished game's figures go into the statistics of the store loaded, as the window adds
// them; nothing is printed, so a game tells what it always told.
void TSimHost::RunEnded(const TRunFigures& figures) {
    if (StorePath) AddStatisticsFile(*StorePath, StatisticsOfRun(figures));
}

} // namespace vostral::sim
