// The page as the game's host: the browser's clocks, frames composed in the module for the
// page's canvases, message boxes and the name dialog as the page's modal dialogs (the engine
// waits for them while the page stays responsive), sound through the page, and the records
// kept in the browser's storage as the text of the store file.
#pragma once

#include "Compositor.h"
#include "Game.h"
#include "GameHost.h"
#include "GameView.h"
#include "Language.h"
#include "PagePlan.h"
#include "Settings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vostral::web {

// The store file in the module's file system; the page fills it from the browser's storage
// before the game starts and copies it back there whenever the game writes it.
inline constexpr const char* StoreFile = PageStoreFile;

class TWebHost final : public TGameHost {
public:
    TWallClock WallClock() override;
    // While a ranked game's board is made: the second the world tables' server issued, which
    // every wall-clock reading answers until the game has started (PageWorld.cpp).
    std::optional<std::int64_t> BoardSeed;
    std::int64_t MonotonicMs() override;
    void DrawBoard() override;
    void ShowMessage(const TMessage& message) override;
    std::string EnterName(const TMessage& title) override;
    void PlaySound(TSound sound) override;
    void KeepMusicAlive() override;
    void StopMusic() override;
    void PauseResumeMusic() override;
    void HiScoreChanged(THiScore& record) override;
    void RunEnded(const TRunFigures& figures) override;

    // Puts the game on show, its displays and frames all new to the page, and draws it.
    void Show(const TGame& game);
    // The falling pieces of the game on show drawn ahead, between two ticks, by the time since
    // the game's last tick (frame::FallLead); the game must be one whose clock this host is.
    // Returns whether a new frame was composed: only when they are to be drawn elsewhere.
    bool DrawAhead();

    // The game whose frames are shown: the page's own, or one that a test has set up; and what
    // the board and the panel last showed of it.
    const TGame* Shown = nullptr;
    TViewLook BoardLook;
    TCompositor Compositor;
    // How far the frame composed last draws the falling pieces ahead; the game's own, none.
    frame::TFallLead Lead;
    // The language the boxes and the name dialog speak, as the page chose it.
    TLanguage Language = TLanguage::Japanese;
    // The page is going (its tab closed): as in a window that closes, no box opens and the name
    // dialog answers as a cancelled one, so that a finished run is ranked at once.
    bool Closing = false;
    // The games whose statistics the store file could not take yet: added with the next.
    TStatistics UnsavedStatistics;

    // Tells the page that the store file was written (what is null) or why it was not.
    static void StoreWritten(const char* what);

private:
    // The name dialog offers the name last confirmed in this run, and gives it back after a
    // cancel.
    std::string LastConfirmed;
};

} // namespace vostral::web
