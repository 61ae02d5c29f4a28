/*
 * Lets the player choose the keys, controller buttons and repeat times of the play actions. Every
 * edit goes through Chosen, which starts as the bindings passed in, and ShowBindings then redraws
 * all the places from it, so the screen follows the data and not the reverse. A keyboard place
 * works in two steps: a click calls Wait, and the event filter gives the next usable key press to
 * the place noted there. A controller box needs one step, PadChosen. The repeat times live in
 * their spin boxes until Timing reads them.
 */
#include "KeysDialog.h"

#include "KeyMapping.h"
#include "KeyNames.h"
#include "KeyRefusal.h"
#include "Messages.h"
#include "PlanText.h"
#include "QtTexts.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace vostral {

namespace {

QString ActionCaption(std::size_t action) {
    return Translated("Keys", frame::PlayActionPlans[action].Caption);
}

} // namespace

TKeysDialog::TKeysDialog(const frame::TKeyBindings& bindings, const frame::TRepeatTiming& timing,
                         QWidget* parent)
    : QDialog(parent), Chosen(bindings) {
    setObjectName(QStringLiteral("dlgKeys"));
    setWindowTitle(Translated(text::KeysTitle));
    auto* layout = new QVBoxLayout(this);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(Translated(text::KeysKeyboard), this), 0, 1, 1,
                    static_cast<int>(frame::KeysPerAction));
    grid->addWidget(new QLabel(Translated(text::KeysController), this), 0,
                    1 + static_cast<int>(frame::KeysPerAction), 1,
                    static_cast<int>(frame::ButtonsPerAction));
    // Row 0 holds the headings, so action a stands in row a + 1. Column 0 is the caption, then
    // come the keys, then the controller buttons: with two keys per action the keys would take
    // columns 1 and 2 and the buttons start at 3.
    for (std::size_t a = 0; a < frame::PlayActions; ++a) {
        const int row = static_cast<int>(a) + 1;
        grid->addWidget(new QLabel(ActionCaption(a), this), row, 0);
        for (std::size_t p = 0; p < frame::KeysPerAction; ++p) {
            auto* place = new QPushButton(this);
            place->setObjectName(QStringLiteral("key%1_%2").arg(a).arg(p));
            // Push buttons in a dialog are auto-default, so without this Enter could click a key
            // place and start a wait.
            place->setAutoDefault(false);
            place->installEventFilter(this);
            connect(place, &QPushButton::clicked, this, [this, a, p] { Wait(a, p); });
            grid->addWidget(place, row, 1 + static_cast<int>(p));
            KeyPlaces[a][p] = place;
        }
        for (std::size_t p = 0; p < frame::ButtonsPerAction; ++p) {
            auto* place = new QComboBox(this);
            place->setObjectName(QStringLiteral("pad%1_%2").arg(a).arg(p));
            // The order of the items matters: PadChosen casts the index to TPadButton and
            // ShowBindings casts back, so the plans must stand in the order of that enum's values.
            for (const frame::TPadButtonPlan& button : frame::PadButtonPlans)
                place->addItem(Translated("Keys", button.Caption));
            connect(place, &QComboBox::activated, this, [this, a, p] { PadChosen(a, p); });
            grid->addWidget(place, row, 1 + static_cast<int>(frame::KeysPerAction + p));
            PadPlaces[a][p] = place;
        }
    }
    layout->addLayout(grid);

    auto* repeat = new QFormLayout;
    const auto spin = [this](int least, int most, int value, const char* name) {
        auto* box = new QSpinBox(this);
        box->setObjectName(QString::fromLatin1(name));
        // The range comes before the value: a new spin box ends at 99 and would cut a value of 300
        // down to that.
        box->setRange(least, most);
        box->setSingleStep(10);
        box->setSuffix(Translated(text::Milliseconds));
        box->setValue(value);
        return box;
    };
    Delay = spin(frame::TRepeatTiming::MinDelayMs, frame::TRepeatTiming::MaxDelayMs, timing.DelayMs,
                 "sbRepeatDelay");
    Interval = spin(frame::TRepeatTiming::MinIntervalMs, frame::TRepeatTiming::MaxIntervalMs,
                    timing.IntervalMs, "sbRepeatInterval");
    repeat->addRow(Translated(text::RepeatDelayLabel), Delay);
    repeat->addRow(Translated(text::RepeatIntervalLabel), Interval);
    layout->addLayout(repeat);

    Word = new QLabel(Translated(text::KeysHint), this);
    Word->setObjectName(QStringLiteral("lbKeysWord"));
    Word->setWordWrap(true);
    layout->addWidget(Word);

    auto* buttons = new QDialogButtonBox(this);
    Defaults = buttons->addButton(Translated(text::KeysDefaults), QDialogButtonBox::ResetRole);
    Defaults->setObjectName(QStringLiteral("btKeysDefaults"));
    connect(Defaults, &QPushButton::clicked, this, [this] {
        Chosen = frame::TKeyBindings::Defaults();
        Delay->setValue(frame::TRepeatTiming::DefaultDelayMs);
        Interval->setValue(frame::TRepeatTiming::DefaultIntervalMs);
        // Ends a wait that is still open; otherwise the next key pressed on a place would change
        // the defaults just set.
        Waiting = false;
        Word->setText(Translated(text::KeysHint));
        ShowBindings();
    });
    buttons->addButton(Translated(text::Ok), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("btKeysOk"));
    buttons->addButton(Translated(text::Cancel), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("btKeysCancel"));
    // Neither way out touches Chosen, so after Cancel it still holds the edits, and the dialog's
    // result has to decide whether they count.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    ShowBindings();
}

frame::TRepeatTiming TKeysDialog::Timing() const {
    return frame::RepeatTimingOf(Delay->value(), Interval->value());
}

void TKeysDialog::Wait(std::size_t action, std::size_t place) {
    Waiting = true;
    WaitAction = action;
    WaitPlace = place;
    // Gives a place that was already waiting its key name back before the prompt goes to the new
    // one. The other order would wipe the prompt.
    ShowBindings();
    KeyPlaces[action][place]->setText(Translated(text::KeysPress));
    // The filter sits on the key places, so one of them must have the focus for the press to reach
    // it.
    KeyPlaces[action][place]->setFocus();
}

// The place waiting takes the next key pressed: Backspace empties it, Esc stops waiting, and a
// key that someone else holds is refused with a word that names them.
bool TKeysDialog::eventFilter(QObject* watched, QEvent* event) {
    if (!Waiting || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* press = static_cast<QKeyEvent*>(event);
    // A key held down does not count: the wait goes on until a fresh press. A key without a code
    // is swallowed in the same way below.
    if (press->isAutoRepeat()) return true;
    const int key = VirtualKeyCode(press->key(), press->modifiers());
    if (key == 0) return true;
    Waiting = false;
    // Esc leaves both Chosen and the word below as they were. The press is swallowed, so it does
    // not close the dialog as well.
    if (key != VirtualKey::Escape) {
        const frame::TBindResult result =
            frame::BindKey(Chosen, static_cast<frame::TPlayAction>(WaitAction), WaitPlace,
                           key == VirtualKey::Backspace ? 0 : key);
        const std::string refusal = frame::RefusalText(result, false, TQtTranslator{});
        Word->setText(refusal.empty() ? Translated(text::KeysHint)
                                      : QString::fromStdString(refusal));
    }
    ShowBindings();
    return true;
}

void TKeysDialog::PadChosen(std::size_t action, std::size_t place) {
    const auto button = static_cast<frame::TPadButton>(PadPlaces[action][place]->currentIndex());
    const frame::TBindResult result =
        frame::BindButton(Chosen, static_cast<frame::TPlayAction>(action), place, button);
    const std::string refusal = frame::RefusalText(result, true, TQtTranslator{});
    Word->setText(refusal.empty() ? Translated(text::KeysHint) : QString::fromStdString(refusal));
    // Sets the box back to what Chosen holds, so a refused button does not stay on show.
    ShowBindings();
}

void TKeysDialog::ShowBindings() {
    for (std::size_t a = 0; a < frame::PlayActions; ++a) {
        for (std::size_t p = 0; p < frame::KeysPerAction; ++p) {
            const int key = Chosen.Keys[a][p];
            KeyPlaces[a][p]->setText(key == 0 ? Translated(text::NoKey)
                                              : QString::fromStdString(frame::KeyName(key)));
        }
        for (std::size_t p = 0; p < frame::ButtonsPerAction; ++p) {
            // Setting the index here is a redraw, not a choice by the player, so the box sends no
            // signals meanwhile.
            const QSignalBlocker quiet(PadPlaces[a][p]);
            PadPlaces[a][p]->setCurrentIndex(static_cast<int>(Chosen.Buttons[a][p]));
        }
    }
}

} // namespace vostral
