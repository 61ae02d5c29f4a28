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

void TSimHost::ShowMessage(std::string_view caption, std::string_view text) {
    *Out << "message ";
    WriteEscaped(*Out, caption);
    *Out << " | ";
    WriteEscaped(*Out, text);
    *Out << '\n';
}

std::string TSimHost::EnterName(std::string_view title) {
    *Out << "input ";
    WriteEscaped(*Out, title);
    *Out << " | ";
    if (NextAnswer) {
        LastConfirmed = *NextAnswer;
        WriteEscaped(*Out, LastConfirmed);
    } else {
        *Out << "cancel";
    }
    *Out << '\n';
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
    SaveHiScoreFile(*StorePath, record);
    *Out << "store ";
    WriteEscaped(*Out, *StorePath);
    *Out << '\n';
}

} // namespace vostral::sim
