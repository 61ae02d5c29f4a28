// The options under View as a player sets them: the volumes in their dialog, mute on F8, full
// screen on F11 and the high-contrast highlights; each reaches the sound or the board at once
// and is kept in the store, so that the next window starts with it.
#include "MainForm.h"

#include "GameProbe.h"
#include "GameView.h"
#include "ImageView.h"
#include "SettingsFile.h"
#include "ShownWindow.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace vostral {
namespace {

class OptionsWindowTest : public test::TShownWindow {
protected:
    TOptions Stored() const {
        TSettings settings;
        THiScore record;
        LoadSettingsFile(Folder.StoreFile().toStdString(), settings, record);
        return settings.Options;
    }

    // The window closed and another one opened on the same store, as at the next start.
    void Restart() {
        TearDown();
        SetUp();
    }

    bool Checked(const char* item) const {
        return Form->findChild<QAction*>(QString::fromLatin1(item))->isChecked();
    }
    void Choose(const char* item) {
        Form->findChild<QAction*>(QString::fromLatin1(item))->trigger();
    }

    // The volume dialog opened from the menu, set by setting and closed by OK or Cancel.
    void SetVolumes(int music, int effects, bool muted, bool ok) {
        bool opened = false;
        test::WhenModalOpens([&](QWidget& modal) {
            opened = true;
            auto& dialog = dynamic_cast<QDialog&>(modal);
            dialog.findChild<QSlider*>(QStringLiteral("sbMusic"))->setValue(music);
            dialog.findChild<QSlider*>(QStringLiteral("sbEffects"))->setValue(effects);
            dialog.findChild<QCheckBox*>(QStringLiteral("cbMute"))->setChecked(muted);
            // Heard while the dialog is open, before it is closed.
            EXPECT_DOUBLE_EQ(Form->Host.Sounds.MusicGiven(), muted ? 0.0 : music / 100.0);
            EXPECT_DOUBLE_EQ(Form->Host.Sounds.EffectsGiven(), muted ? 0.0 : effects / 100.0);
            if (ok)
                dialog.accept();
            else
                dialog.reject();
        });
        Choose("mnVolume");
        EXPECT_TRUE(opened);
        // The keys come to the window again once it is active after the dialog.
        Form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    }
};

TEST_F(OptionsWindowTest, AFirstStartHasFullVolumesAndWritesNoOptions) {
    EXPECT_DOUBLE_EQ(Form->Host.Sounds.MusicGiven(), 1.0);
    EXPECT_DOUBLE_EQ(Form->Host.Sounds.EffectsGiven(), 1.0);
    EXPECT_FALSE(Checked("mnMute"));
    EXPECT_FALSE(Checked("mnFullScreen"));
    EXPECT_FALSE(Checked("mnHighContrast"));
    Restart();
    EXPECT_FALSE(Stored().Kept) << "the store stays as an older version writes it";
}

TEST_F(OptionsWindowTest, TheVolumesReachTheSoundAndCancelPutsThemBack) {
    SetVolumes(40, 70, false, true);
    EXPECT_DOUBLE_EQ(Form->Host.Sounds.MusicGiven(), 0.4);
    EXPECT_DOUBLE_EQ(Form->Host.Sounds.EffectsGiven(), 0.7);
    EXPECT_EQ(Stored().MusicVolume, 40);
    EXPECT_EQ(Stored().EffectsVolume, 70);

    SetVolumes(10, 0, true, false);
    EXPECT_DOUBLE_EQ(Form->Host.Sounds.MusicGiven(), 0.4);
    EXPECT_DOUBLE_EQ(Form->Host.Sounds.EffectsGiven(), 0.7);
    EXPECT_FALSE(Stored().Muted);

    Restart();
    EXPECT_DOUBLE_EQ(Form->Host.Sounds.MusicGiven(), 0.4);
    EXPECT_DOUBLE_EQ(Form->Host.Sounds.EffectsGiven(), 0.7);
}

// The dialog keeps the keys from a game in play: the game waits paused behind it, and after it.
TEST_F(OptionsWindowTest, AGameInPlayWaitsPausedBehindTheVolumeDialog) {
    Choose("mnStart");
    Form->TimerTimer();
    ASSERT_TRUE(Form->Game.View().Timer().Enabled);
    bool pausedBehind = false;
    test::WhenModalOpens([&](QWidget& modal) {
        pausedBehind = !Form->Game.View().Timer().Enabled;
        dynamic_cast<QDialog&>(modal).accept();
    });
    Choose("mnVolume");
    EXPECT_TRUE(pausedBehind);
    EXPECT_FALSE(Form->Game.View().Timer().Enabled);
    EXPECT_NE(Form->Game.View().State(), gsWaiting);
    // A game already paused stays so: the dialog does not resume it.
    test::WhenModalOpens([](QWidget& modal) { dynamic_cast<QDialog&>(modal).reject(); });
    Choose("mnVolume");
    EXPECT_FALSE(Form->Game.View().Timer().Enabled);
}

TEST_F(OptionsWindowTest, MuteOnF8SilencesBothAndSurvivesARestart) {
    SetVolumes(50, 80, false, true);
    QTest::keyClick(Form.get(), Qt::Key_F8);
    EXPECT_TRUE(Checked("mnMute"));
    EXPECT_DOUBLE_EQ(Form->Host.Sounds.MusicGiven(), 0.0);
    EXPECT_DOUBLE_EQ(Form->Host.Sounds.EffectsGiven(), 0.0);
    EXPECT_TRUE(Stored().Muted);

    Restart();
    EXPECT_TRUE(Checked("mnMute"));
    EXPECT_DOUBLE_EQ(Form->Host.Sounds.MusicGiven(), 0.0);
    // Sound on again, at the volumes kept meanwhile.
    QTest::keyClick(Form.get(), Qt::Key_F8);
    EXPECT_FALSE(Checked("mnMute"));
    EXPECT_DOUBLE_EQ(Form->Host.Sounds.MusicGiven(), 0.5);
    EXPECT_DOUBLE_EQ(Form->Host.Sounds.EffectsGiven(), 0.8);
    EXPECT_FALSE(Stored().Muted);
}

TEST_F(OptionsWindowTest, FullScreenOnF11IsKeptAndNormalSizeLeavesIt) {
    Form->resize(500, 420);
    QTest::keyClick(Form.get(), Qt::Key_F11);
    EXPECT_TRUE(Form->windowState().testFlag(Qt::WindowFullScreen));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->size() != QSize(500, 420); }))
        << "the screen's size";
    EXPECT_TRUE(Checked("mnFullScreen"));
    EXPECT_TRUE(Stored().FullScreen);

    Restart();
    EXPECT_TRUE(Form->windowState().testFlag(Qt::WindowFullScreen)) << "started full screen";
    EXPECT_TRUE(Checked("mnFullScreen"));
    QTest::keyClick(Form.get(), Qt::Key_F11);
    EXPECT_FALSE(Form->windowState().testFlag(Qt::WindowFullScreen));
    // Back at the window's own size, which the store kept, not the screen's (give or take the
    // frame, which the window manager puts round a window only once it is no longer full screen).
    const auto near = [&] {
        return std::abs(Form->width() - 500) <= 10 && std::abs(Form->height() - 420) <= 10;
    };
    EXPECT_TRUE(QTest::qWaitFor(near)) << Form->width() << " x " << Form->height();
    EXPECT_FALSE(Checked("mnFullScreen"));
    EXPECT_FALSE(Stored().FullScreen);

    QTest::keyClick(Form.get(), Qt::Key_F11);
    Choose("mnNomalSize");
    EXPECT_FALSE(Form->windowState().testFlag(Qt::WindowFullScreen));
    EXPECT_FALSE(Checked("mnFullScreen"));
    Restart(); // the close kept what the window was
    EXPECT_FALSE(Form->windowState().testFlag(Qt::WindowFullScreen));
}

TEST_F(OptionsWindowTest, HighContrastRedrawsTheBoardAtOnceAndIsKept) {
    TGame::TChara& cell = *test::Probe(Form->Game).Cells()[2][3];
    cell.Taken = true;
    const frame::TRect square = frame::CellInterior(2, 3);
    // The corner of the square and the row below its first stripe.
    const auto shown = [&](int dy) {
        return test::ColourAt(Form->Board->Picture(), square.Left, square.Top + dy);
    };
    Form->Host.DrawBoard();
    EXPECT_EQ(shown(0), rendering::TakenColour);
    EXPECT_EQ(shown(frame::StripePitch / 2), rendering::TakenColour);

    Choose("mnHighContrast");
    EXPECT_TRUE(Checked("mnHighContrast"));
    EXPECT_EQ(shown(0), rendering::ToQRgb(frame::StrongYellow));
    EXPECT_EQ(shown(frame::StripePitch / 2), rendering::ToQRgb(frame::StrongBlack));
    EXPECT_TRUE(Stored().HighContrast);

    Restart();
    EXPECT_TRUE(Checked("mnHighContrast"));
    EXPECT_EQ(Form->Host.Highlights, &frame::HighContrastHighlights);
}

} // namespace
} // namespace vostral
