#include "WindowHost.h"

#include "BoardNotesDrawing.h"
#include "ErrorBox.h"
#include "FramePlan.h"
#include "Game.h"
#include "ImageView.h"
#include "InputBox.h"
#include "Messages.h"
#include "QtTexts.h"
#include "SettingsFile.h"
#include "StorePath.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <iostream>

namespace vostral {

TWindowHost::TWindowHost(QWidget& window) : Window(window) {}

TWallClock TWindowHost::WallClock() {
    if (BoardSeed) return {*BoardSeed, 0};
    if (ReportedWallClock) return ReportedWallClock();
    using namespace std::chrono;
    const auto sinceEpoch =
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return {sinceEpoch / 1000, static_cast<int>(sinceEpoch % 1000)};
}

std::int64_t TWindowHost::MonotonicMs() {
    if (ReportedMonotonicMs) return ReportedMonotonicMs();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - ClockOrigin).count();
}

// The frame is composed from the pictures of the scale that fits the board's size on screen
// in device pixels (the next larger, frame::PictureScaleForSide), so that the pieces are drawn
// sharp at any size; without the sheet of that scale it is composed at the plan's size and
// stretched pixel by pixel, as a sheet of the player's own without larger pictures is.
void TWindowHost::LoadPictures() {
    const int wanted = FittingScale();
    const rendering::TSpriteList plain = rendering::LoadCharas(MainPicture);
    Charas = rendering::LoadCharasAtScale(MainPicture, wanted, plain);
    PictureScale = Charas.empty() ? 1 : static_cast<int>(Charas.front().devicePixelRatio());
    PicturesForSize = wanted;
    bmpBoard = rendering::MakeBoard(BoardPicture, PictureScale);
}

int TWindowHost::FittingScale() const {
    const QSize pixels = DevicePixels(Board->size(), Board->devicePixelRatioF());
    // Before the window has laid the board out, the screen's scale stands for its size.
    if (pixels.isEmpty()) return frame::PictureScaleFor(Board->devicePixelRatioF());
    return frame::PictureScaleForSide(std::max(pixels.width(), pixels.height()));
}

void TWindowHost::BoardResized() {
    if (ShownGame && FittingScale() != PicturesForSize) {
        DrawBoard(); // from the pictures of the new size's scale
        return;
    }
    ShowFrame(bmpWork.isNull() ? bmpBoard : bmpWork);
}

void TWindowHost::DrawEnding(QImage& bitmap) {
    rendering::DrawEnding(bitmap, ShownGame(), Window.font());
}

// The frame is composed off screen, credits included, and only then stretched and shown.
void TWindowHost::DrawBoard() {
    // A board resized, or moved to a screen of another scale, takes the pictures of its scale.
    if (FittingScale() != PicturesForSize) {
        try {
            LoadPictures();
        } catch (const rendering::TPictureError& error) {
            // The sheet went away since the start: the sprites in memory serve on.
            PicturesForSize = FittingScale();
            std::cerr << "vostral: " << error.what() << '\n';
        }
    }
    Lead = {};
    rendering::ComposeFrame(bmpWork, bmpBoard, ShownGame(), Charas, *Highlights);
    if (ShownGame().View().CreditsShown()) DrawEnding(bmpWork);
    rendering::DrawBoardNotes(bmpWork, ShownGame(), Window.font());
    rendering::DrawCaption(bmpWork, ShownGame(), Window.font(), OfferLesson);
    ShowFrame(bmpWork);
    rendering::ComposeNext(bmpNext, ShownGame(), Charas, *Highlights);
    ShowNext();
}

void TWindowHost::DrawAhead() {
    const frame::TFallLead lead = frame::FallLead(ShownGame().View(), MonotonicMs());
    if (lead == Lead || bmpBoard.isNull()) return;
    Lead = lead;
    rendering::ComposeFrame(bmpWork, bmpBoard, ShownGame(), Charas, *Highlights, Lead);
    ShowFrame(bmpWork);
}

// At the normal size on a plain screen the frame goes to the screen as it is; otherwise it is
// stretched once, to the board's size in device pixels, so that a scaled screen (two device
// pixels to a point) shows hard pixel edges and no second, blurring stretch.
void TWindowHost::ShowFrame(const QImage& frame) {
    const qreal ratio = Board->devicePixelRatioF();
    const QSize pixels = DevicePixels(Board->size(), ratio);
    if (ratio == 1.0 && pixels == frame.size()) {
        Board->SetPicture(frame);
        return;
    }
    try {
        // A frame of the larger pictures is scaled smoothly; the plain one keeps hard pixels.
        if (frame.devicePixelRatio() > 1.0 || frame.width() > pixels.width())
            rendering::ScaleSmoothly(frame, bmpView, pixels);
        else
            rendering::StretchFrame(frame, bmpView, pixels);
        bmpView.setDevicePixelRatio(ratio);
        Board->SetPicture(bmpView);
    } catch (const rendering::TPictureError& error) {
        // The board shows the window's colour until a size that fits in memory comes; the
        // reason is told once.
        Board->SetPicture(QImage());
        if (!FrameErrorTold) std::cerr << "vostral: " << error.what() << '\n';
        FrameErrorTold = true;
        return;
    }
    FrameErrorTold = false;
}

void TWindowHost::ShowNext() {
    const qreal ratio = Next->devicePixelRatioF();
    const QSize pixels = DevicePixels(Next->size(), ratio);
    if (pixels == bmpNext.size() && ratio == bmpNext.devicePixelRatio()) {
        Next->SetPicture(bmpNext);
        return;
    }
    try {
        if (bmpNext.devicePixelRatio() > 1.0)
            rendering::ScaleSmoothly(bmpNext, bmpNextView, pixels);
        else
            rendering::StretchFrame(bmpNext, bmpNextView, pixels);
    } catch (const rendering::TPictureError& error) {
        Next->SetPicture(QImage()); // the panel's green, as with no pair waiting
        std::cerr << "vostral: " << error.what() << '\n';
        return;
    }
    bmpNextView.setDevicePixelRatio(ratio);
    Next->SetPicture(bmpNextView);
}

QSize TWindowHost::DevicePixels(QSize points, qreal ratio) {
    return QSize(qRound(points.width() * ratio), qRound(points.height() * ratio));
}

void TWindowHost::ShowMessage(const TMessage& message) {
    const TRenderedMessage shown = RenderMessage(message, TQtTranslator{});
    MessageBox(QString::fromStdString(shown.Caption), QString::fromStdString(BoxText(shown)));
}

void TWindowHost::MessageBox(const QString& caption, const QString& text) {
    BeforeModal(); // a timer the game has switched off stops before the box's event loop runs
    if (Closing) return;
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, &Window);
    box.button(QMessageBox::Ok)->setText(Translated(text::Ok));
    // The tables show the players' names: a name such as "<b>x</b>" is shown as typed, and the
    // box does not guess rich text from the first line.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::string TWindowHost::EnterName(const TMessage& title) {
    BeforeModal(); // the timer stops before the dialog's event loop runs
    // Closing while the name is asked for counts as a cancel, and no new dialog opens.
    if (Closing) return NameDialog->Text.toStdString();
    NameDialog->Title = QString::fromStdString(RenderMessage(title, TQtTranslator{}).Caption);
    NameDialog->Execute(); // after a cancel, Text still holds the last confirmed name
    return NameDialog->Text.toStdString();
}

void TWindowHost::PlaySound(TSound sound) {
    Sounds.PlaySound(sound);
}

void TWindowHost::KeepMusicAlive() {
    Sounds.KeepMusicAlive();
}

void TWindowHost::StopMusic() {
    Sounds.StopMusic();
}

void TWindowHost::PauseResumeMusic() {
    Sounds.PauseResumeMusic();
}

// A finished game's figures are added to the store's statistics at once, under the store's
// lock, so that two windows' games both count. A store that cannot take them keeps them in
// memory for the next game's save; the box says so once the game is over.
void TWindowHost::RunEnded(const TRunFigures& figures) {
    AddStatistics(UnsavedStatistics, StatisticsOfRun(figures));
    try {
        AddStatisticsFile(StorePath(), UnsavedStatistics, StorePatience);
        UnsavedStatistics = {};
    } catch (const ERegistryException& error) {
        BeforeModal(); // no tick may run while the box is open
        SaveError(text::StatisticsNotSaved, error.what());
    }
}

// A new row or an unlocked stage is written at once, so a crash cannot take it away; rows
// that another window wrote meanwhile are merged in. If the store cannot be written the record
// stays in memory and is tried again when the window closes.
void TWindowHost::HiScoreChanged(THiScore& record) {
    bool saved = false;
    bool roomless = false;
    try {
        SaveMakingRoom([&] { SaveHiScoreFile(StorePath(), record, StorePatience); });
        StorePatience = TStoreLock::Patience;
        saved = true;
    } catch (const ELockBusy& error) {
        // Nothing is lost: the record waits beside the store for the next save, which takes it
        // in. No box interrupts the game for it.
        StorePatience = std::chrono::milliseconds(0);
        ReportError(text::ScoresKeptAside, error.what());
    } catch (const ERegistryException& error) {
        roomless = dynamic_cast<const EStoreFull*>(&error) != nullptr;
        BeforeModal(); // no tick may run while the box is open
        SaveError(text::ScoresNotSaved, error.what());
    }
    // The row is in the record held, saved or to be saved later: its replay is kept either
    // way, though only a saved record says which rows have left the tables, unless the disk
    // has no room left for the record.
    RecordKept(record, saved, roomless);
}

void TWindowHost::SaveStore(const TSettings& settings, THiScore& record) {
    SaveMakingRoom([&] { SaveSettingsFile(StorePath(), settings, record, StorePatience); });
    StorePatience = TStoreLock::Patience;
    // Games the store could not take while they ended go in with the rest.
    if (UnsavedStatistics.Games > 0) {
        AddStatisticsFile(StorePath(), UnsavedStatistics);
        UnsavedStatistics = {};
    }
}

void TWindowHost::SaveMakingRoom(const std::function<void()>& save) {
    for (;;) {
        try {
            save();
            return;
        } catch (const EStoreFull&) {
            if (!MakeRoomForStore()) throw;
        }
    }
}

void TWindowHost::SaveError(const TSourceText& what, std::string_view why) {
    if (Signalled)
        ReportError(what, why);
    else
        ShowError(what, why);
}

void TWindowHost::LessonOfferAnswered() {
    OfferLesson = false;
    try {
        SaveLessonOfferedFile(StorePath(), StorePatience);
    } catch (const ERegistryException& error) {
        // Nothing the player earned is at stake: at worst the offer is made once more.
        ReportError(text::LessonOfferNotKept, error.what());
    }
}

std::string TWindowHost::StorePath() {
    return DefaultStorePath();
}

void TWindowHost::DropPictures() {
    Charas.clear();
    bmpBoard = bmpWork = bmpView = bmpNext = bmpNextView = QImage();
}

} // namespace vostral
