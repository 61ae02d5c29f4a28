// The window as the game's host: the clocks, frames composed from the pictures and shown on the
// window's board and preview, message boxes and the name dialog over the window, the tune and
// the effects, and the keeping of records in the store. The window owns it beside the game and
// keeps only its controls, menus and keys; the page's TWebHost is its counterpart.
#pragma once

#include "GameHost.h"
#include "LoadedSounds.h"
#include "Rendering.h"
#include "SourceText.h"
#include "Statistics.h"
#include "StoreLock.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class QWidget;

namespace vostral {

class TGame;
class TImageView;
class TInputBox;
struct TSettings;

class TWindowHost final : public TGameHost {
public:
    // The window the boxes and the dialog open over, whose font the credits are drawn in.
    explicit TWindowHost(QWidget& window);

    TWallClock WallClock() override;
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

    // What the window lends its host once it has built its controls (events reach the window
    // while it is still building them): the board and the preview the frames go to, the name
    // dialog, the game on show (the watched one while a replay is watched), what has to happen
    // before any modal box opens (the window's timer stops with the game's), the keeping of a
    // row's replay once its record was saved or kept for a later save (roomless: the record
    // could not be saved for want of room, which no replay then takes), and the room of the
    // oldest last game given to the store on a full disk (false when none is left).
    TImageView* Board = nullptr;
    TImageView* Next = nullptr;
    TInputBox* NameDialog = nullptr;
    std::function<const TGame&()> ShownGame;
    std::function<void()> BeforeModal;
    std::function<void(const THiScore& record, bool saved, bool roomless)> RecordKept;
    std::function<bool()> MakeRoomForStore;

    // Stand in for the clocks when set (tests).
    std::function<TWallClock()> ReportedWallClock;
    // While a ranked game's board is made: the second the world tables' server issued, which
    // every wall-clock reading answers until the game has started (WorldRun.h).
    std::optional<std::int64_t> BoardSeed;
    std::function<std::int64_t()> ReportedMonotonicMs;

    // The tune and the effects; silent until the window opens them.
    TLoadedSounds Sounds;

    // Pictures: the paths as stored, the sprites and the work surfaces.
    QString MainPicture;
    QString BoardPicture;
    rendering::TSpriteList Charas;
    // The frame's scale: 2 or 3 for a board larger than the plan's size in device pixels (on a
    // scaled screen, or a larger window) when the sheet of that scale is there, the board, the
    // sprites and the frame having as many device pixels to a pixel of the plan.
    int PictureScale = 1;
    QImage bmpBoard;
    QImage bmpWork;
    QImage bmpView;
    QImage bmpNext;
    // The highlights the frames are drawn with: plain, or high contrast (View > ハイコントラスト).
    const frame::THighlightSet* Highlights = &frame::PlainHighlights;

    // The board and the sprites for the board's size on screen, from the stored paths.
    // Throws rendering::TPictureError when the piece picture cannot be read.
    void LoadPictures();
    // The falling pieces drawn ahead, between two ticks, by the time since the game's last
    // tick (frame::FallLead): the frame is composed again only when they are to be drawn
    // elsewhere than on the frame on show. The game on show must be the window's own, whose
    // clock this host is.
    void DrawAhead();
    // How far the frame on show draws the falling pieces ahead; the game's own frames, none.
    frame::TFallLead Lead;
    // The frame and the preview on screen, stretched to their areas in device pixels.
    void ShowFrame(const QImage& frame);
    void ShowNext();
    // The board has a new size: the frame on show follows at once, from the pictures of the
    // new size's scale when that is another.
    void BoardResized();
    // The pictures and surfaces let go, as the window goes.
    void DropPictures();

    // A modal box over the window with the caption, the text and one OK button.
    void MessageBox(const QString& caption, const QString& text);
    // A failed save: in a box, or after a termination signal on standard error only.
    void SaveError(const TSourceText& what, std::string_view why);
    // The games whose statistics the store could not take yet: added with the next game's, or
    // when the window closes.
    TStatistics UnsavedStatistics;
    // Writes the settings and the record, waiting for the store's lock as long as the last
    // save leaves patience for; throws as SaveSettingsFile does.
    void SaveStore(const TSettings& settings, THiScore& record);

    // The window is closing (Exit, the close box, a termination signal): no tick runs any more
    // and no box or dialog opens, so that the program ends at once. What the game still records on
    // its way out is kept.
    bool Closing = false;
    // Closed by a termination signal: errors go to standard error, not into boxes.
    bool Signalled = false;

    // The store of the settings and records: a file in the user's configuration folder.
    static std::string StorePath();

    // The first start's offer of the lesson is under the title board's prompt until it is
    // answered; then the store keeps that at once (told on standard error if it cannot).
    bool OfferLesson = false;
    void LessonOfferAnswered();

private:
    void DrawEnding(QImage& bitmap);
    // Saves through save; a full disk that the store shares with the shelf gives the record
    // the room of the oldest last games, one after the other, until it is saved or none is left.
    void SaveMakingRoom(const std::function<void()>& save);
    static QSize DevicePixels(QSize points, qreal ratio);
    // The scale of pictures that fits the board's size on screen, and the one the pictures were
    // chosen for.
    int FittingScale() const;
    int PicturesForSize = 1;
    QImage bmpNextView; // the preview at the screen's scale, when that is not 1

    QWidget& Window;
    std::chrono::steady_clock::time_point ClockOrigin = std::chrono::steady_clock::now();
    // How long a save waits for the store's lock. Once another program has kept it past the
    // whole patience (the record then waits in a pending file), later saves try only once
    // until one gets it, so that a close, by a termination signal say, does not wait again.
    std::chrono::milliseconds StorePatience = TStoreLock::Patience;
    // A frame could not be made; told once, until frames come again.
    bool FrameErrorTold = false;
};

} // namespace vostral
