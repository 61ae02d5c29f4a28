// Game > Keys...: the keys of play chosen by the player, keyboard and controller, and the repeat
// of a held side move. A key is chosen by pressing it on its place; one another action or a menu
// item holds is refused with a word naming who holds it; "default keys" puts today's keys back.
// The window takes what the dialog holds when it is accepted.
#pragma once

#include "HeldRepeat.h"
#include "KeyBindings.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

namespace vostral {

class TKeysDialog final : public QDialog {
    Q_OBJECT

public:
    TKeysDialog(const frame::TKeyBindings& bindings, const frame::TRepeatTiming& timing,
                QWidget* parent = nullptr);

    const frame::TKeyBindings& Bindings() const { return Chosen; }
    frame::TRepeatTiming Timing() const;

    // The places, by action and place: a button that waits for a key once clicked, a list of
    // the controller's buttons. Named "key<action>_<place>" and "pad<action>_<place>".
    std::array<std::array<QPushButton*, frame::KeysPerAction>, frame::PlayActions> KeyPlaces{};
    std::array<std::array<QComboBox*, frame::ButtonsPerAction>, frame::PlayActions> PadPlaces{};
    QSpinBox* Delay = nullptr;
    QSpinBox* Interval = nullptr;
    QPushButton* Defaults = nullptr;
    // The last refusal, or the hint.
    QLabel* Word = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Wait(std::size_t action, std::size_t place);
    void PadChosen(std::size_t action, std::size_t place);
    void ShowBindings();

    frame::TKeyBindings Chosen;
    // The key place waiting for a key, if any.
    bool Waiting = false;
    std::size_t WaitAction = 0;
    std::size_t WaitPlace = 0;
};

} // namespace vostral
