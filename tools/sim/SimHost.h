// The host of a simulated game: a virtual clock that only moves when the scenario says so,
// modal boxes and sounds printed as lines, a name dialog answered by the scenario, and the
// high-score record kept in the store file that the scenario loaded.
#pragma once

#include "HiScore.h"
#include "Render.h"
#include "VirtualClockHost.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace vostral::sim {

class TSimHost final : public TVirtualClockHost {
public:
    explicit TSimHost(std::ostream& out) : Out(&out) {}

    void SetOutput(std::ostream& out) { Out = &out; }
    std::ostream& Output() { return *Out; }

    // What the name dialog answers when it next opens; empty means cancel.
    std::optional<std::string> NextAnswer;
    // The store file last loaded (none before a load): a changed record is written there at
    // once, as the window writes its store, and takes in the rows that the file gained
    // meanwhile.
    std::optional<std::string> StorePath;

    // The language the boxes and dialogs are printed in: Japanese unless a catalogue is given.
    void SetTranslator(const TTranslator& translator) { Translator = &translator; }
    const TTranslator& Translation() const { return *Translator; }
    // Boxes are printed whole, with their details (the run's figures under a game over's
    // score), as the window and the page show them; until then, their text alone.
    bool WholeBoxes = false;

    void ShowMessage(const TMessage& message) override;
    // A box the front end opens of its own, printed as the game's boxes are.
    void ShowRendered(const TRenderedMessage& shown);
    std::string EnterName(const TMessage& title) override;
    void PlaySound(TSound sound) override;
    void HiScoreChanged(THiScore& record) override;
    void RunEnded(const TRunFigures& figures) override;

private:
    std::ostream* Out;
    TTranslator Japanese;
    const TTranslator* Translator = &Japanese;
    std::string LastConfirmed; // the dialog offers and keeps the last confirmed name
};

// Writes text with line feeds, tabs and backslashes escaped, so every event is one line.
void WriteEscaped(std::ostream& out, std::string_view text);

} // namespace vostral::sim
