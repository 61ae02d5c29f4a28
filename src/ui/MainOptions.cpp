// The player's options under View: the volumes of the music and the effects, mute, full
// screen and the high-contrast highlights. Each is kept in the store as soon as it changes.
#include "MainForm.h"

#include "ErrorBox.h"
#include "GameView.h"
#include "Messages.h"
#include "QtTexts.h"
#include "SettingsFile.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSlider>

namespace vostral {

namespace {

QSlider* VolumeSlider(QWidget& parent, const char* name, int value) {
    auto* slider = new QSlider(Qt::Horizontal, &parent);
    slider->setObjectName(QString::fromLatin1(name));
    slider->setRange(0, TOptions::MaxVolume);
    slider->setSingleStep(TOptions::VolumeStep / 2);
    slider->setPageStep(TOptions::VolumeStep);
    slider->setTickInterval(TOptions::VolumeStep);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setValue(value);
    return slider;
}

} // namespace

void TfmMain::ApplyOptions() {
    const TOptions& options = Settings.Options;
    Host.Sounds.SetGains(MusicGain(options), EffectsGain(options));
    Host.Highlights = &frame::HighlightsFor(options.HighContrast);
    if (mnMute != nullptr) mnMute->setChecked(options.Muted);
    if (mnHighContrast != nullptr) mnHighContrast->setChecked(options.HighContrast);
    if (mnFullScreen != nullptr) mnFullScreen->setChecked(isFullScreen());
}

void TfmMain::KeepOptions() {
    Settings.Options.Kept = true;
    try {
        SaveOptionsFile(Host.StorePath(), Settings.Options);
    } catch (const ERegistryException& error) {
        // The option holds until the window closes, whose save tries again.
        ShowError(text::SettingsNotSaved, error.what());
    }
}

void TfmMain::mnVolumeClick() {
    // A game in play waits paused behind the dialog, which keeps its keys from it; the player
    // goes on with Esc, as after any pause.
    const TGameView view = Game.View();
    if (!IsWatching() && view.State() != gsWaiting && view.Timer().Enabled)
        Command(TCommand::Pause);
    const TOptions before = Settings.Options;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgVolume"));
    dialog.setWindowTitle(Translated(text::VolumeTitle));
    auto* form = new QFormLayout(&dialog);
    QSlider* music = VolumeSlider(dialog, "sbMusic", before.MusicVolume);
    QSlider* effects = VolumeSlider(dialog, "sbEffects", before.EffectsVolume);
    auto* mute = new QCheckBox(Translated(text::MuteLabel), &dialog);
    mute->setObjectName(QStringLiteral("cbMute"));
    mute->setChecked(before.Muted);
    form->addRow(Translated(text::MusicVolumeLabel), music);
    form->addRow(Translated(text::EffectsVolumeLabel), effects);
    form->addRow(mute);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(Translated(text::Ok));
    buttons->button(QDialogButtonBox::Cancel)->setText(Translated(text::Cancel));
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Heard at once: the player sets the level by ear while a game plays on behind the dialog.
    const auto preview = [&] {
        Settings.Options.MusicVolume = music->value();
        Settings.Options.EffectsVolume = effects->value();
        Settings.Options.Muted = mute->isChecked();
        ApplyOptions();
    };
    connect(music, &QSlider::valueChanged, &dialog, preview);
    connect(effects, &QSlider::valueChanged, &dialog, preview);
    connect(mute, &QCheckBox::toggled, &dialog, preview);
    // The effects' level is heard in a piece's click once the slider stops.
    const auto sample = [this] { Host.Sounds.PlaySound(TSound::Ochi); };
    connect(effects, &QSlider::sliderReleased, &dialog, sample);
    connect(effects, &QSlider::valueChanged, &dialog, [effects, sample] {
        if (!effects->isSliderDown()) sample();
    });
    if (dialog.exec() != QDialog::Accepted) {
        Settings.Options = before;
        ApplyOptions();
        return;
    }
    preview();
    if (Settings.Options != before) KeepOptions();
}

void TfmMain::mnMuteClick() {
    Settings.Options.Muted = !Settings.Options.Muted;
    ApplyOptions();
    KeepOptions();
}

// The window state goes to the window manager; changeEvent hears it come back (also when the
// desktop ends full screen by a key of its own) and keeps what the window now is.
void TfmMain::mnFullScreenClick() {
    KeepOuterBounds(); // the store keeps the window's bounds, not the screen's
    setWindowState(windowState() ^ Qt::WindowFullScreen);
    Settings.Options.FullScreen = windowState().testFlag(Qt::WindowFullScreen);
    ApplyOptions();
    KeepOptions();
}

void TfmMain::mnHighContrastClick() {
    Settings.Options.HighContrast = !Settings.Options.HighContrast;
    ApplyOptions();
    KeepOptions();
    Host.DrawBoard();
}

} // namespace vostral
