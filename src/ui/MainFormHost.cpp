// The window as the game's host: clocks, frames, message boxes, the name dialog, sound and the
// keeping of records.
#include "MainForm.h"

#include "ErrorBox.h"
#include "ImageView.h"
#include "InputBox.h"
#include "Messages.h"
#include "QtTexts.h"
#include "SettingsFile.h"

#include <QMessageBox>
#include <QPushButton>

#include <iostream>

namespace vostral {

TWallClock TfmMain::WallClock() {
    using namespace std::chrono;
    const auto sinceEpoch =
        duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    return {sinceEpoch / 1000, static_cast<int>(sinceEpoch % 1000)};
}

std::int64_t TfmMain::MonotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now() - ClockOrigin).count();
}

// On a plain screen, or without the sheet of the screen's scale, the frame is composed at the
// plan's size and stretched to the screen; with it, the frame is composed at the screen's
// scale from the larger pictures, so the pieces are drawn sharp instead of stretched.
void TfmMain::LoadPictures() {
    const int screen = frame::PictureScaleFor(Board->devicePixelRatioF());
    const rendering::TSpriteList plain = rendering::LoadCharas(MainPicture);
    Charas = rendering::LoadCharasAtScale(MainPicture, screen, plain);
    PictureScale = Charas.empty() ? 1 : static_cast<int>(Charas.front().devicePixelRatio());
    PicturesForScreen = screen;
    bmpBoard = rendering::MakeBoard(BoardPicture, PictureScale);
}

void TfmMain::DrawEnding(QImage& bitmap) {
    rendering::DrawEnding(bitmap, ShownGame(), font());
}

// The frame is composed off screen, credits included, and only then stretched and shown.
void TfmMain::DrawBoard() {
    // A window moved to a screen of another scale takes that scale's pictures.
    if (frame::PictureScaleFor(Board->devicePixelRatioF()) != PicturesForScreen) {
        try {
            LoadPictures();
        } catch (const rendering::TPictureError& error) {
            // The sheet went away since the start: the sprites in memory serve on.
            PicturesForScreen = frame::PictureScaleFor(Board->devicePixelRatioF());
            std::cerr << "vostral: " << error.what() << '\n';
        }
    }
    rendering::ComposeFrame(bmpWork, bmpBoard, ShownGame(), Charas);
    if (ShownGame().View().CreditsShown()) DrawEnding(bmpWork);
    ShowFrame(bmpWork);
    rendering::ComposeNext(bmpNext, ShownGame(), Charas);
    ShowNext();
}

// At the normal size on a plain screen the frame goes to the screen as it is; otherwise it is
// stretched once, to the board's size in device pixels, so that a scaled screen (two device
// pixels to a point) shows hard pixel edges and no second, blurring stretch.
void TfmMain::ShowFrame(const QImage& frame) {
    const qreal ratio = Board->devicePixelRatioF();
    const QSize pixels = DevicePixels(Board->size(), ratio);
    if (ratio == 1.0 && pixels == frame.size()) {
        Board->SetPicture(frame);
        return;
    }
    try {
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

void TfmMain::ShowNext() {
    const qreal ratio = imgNext->devicePixelRatioF();
    if (ratio == bmpNext.devicePixelRatio()) {
        imgNext->SetPicture(bmpNext);
        return;
    }
    try {
        rendering::StretchFrame(bmpNext, bmpNextView, DevicePixels(rendering::NextSize, ratio));
    } catch (const rendering::TPictureError& error) {
        imgNext->SetPicture(QImage()); // the panel's green, as with no pair waiting
        std::cerr << "vostral: " << error.what() << '\n';
        return;
    }
    bmpNextView.setDevicePixelRatio(ratio);
    imgNext->SetPicture(bmpNextView);
}

QSize TfmMain::DevicePixels(QSize points, qreal ratio) {
    return QSize(qRound(points.width() * ratio), qRound(points.height() * ratio));
}

void TfmMain::ShowMessage(const TMessage& message) {
    const TRenderedMessage shown = RenderMessage(message, TQtTranslator{});
    MessageBox(QString::fromStdString(shown.Caption), QString::fromStdString(shown.Text));
}

void TfmMain::MessageBox(const QString& caption, const QString& text) {
    MirrorGame(); // a timer the game has switched off stops before the box's event loop runs
    if (Closing) return;
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, this);
    box.button(QMessageBox::Ok)->setText(Translated(text::Ok));
    // The tables show the players' names: a name such as "<b>x</b>" is shown as typed, and the
    // box does not guess rich text from the first line.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

std::string TfmMain::EnterName(const TMessage& title) {
    MirrorGame(); // the timer stops before the dialog's event loop runs
    // Closing while the name is asked for counts as a cancel, and no new dialog opens.
    if (Closing) return dlgInput->Text.toStdString();
    dlgInput->Title = QString::fromStdString(RenderMessage(title, TQtTranslator{}).Caption);
    dlgInput->Execute(); // after a cancel, Text still holds the last confirmed name
    return dlgInput->Text.toStdString();
}

void TfmMain::PlaySound(TSound sound) {
    Sounds.PlaySound(sound);
}

void TfmMain::KeepMusicAlive() {
    Sounds.KeepMusicAlive();
}

void TfmMain::StopMusic() {
    Sounds.StopMusic();
}

void TfmMain::PauseResumeMusic() {
    Sounds.PauseResumeMusic();
}

// A new row or an unlocked stage is written at once, so a crash cannot take it away; rows
// that another window wrote meanwhile are merged in. If the store cannot be written the record
// stays in memory and is tried again when the window closes.
void TfmMain::HiScoreChanged(THiScore& record) {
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
        MirrorGame(); // no tick may run while the box is open
        SaveError(text::ScoresNotSaved, error.what());
    }
    // The row is in the record held, saved or to be saved later: its replay is kept either
    // way, though only a saved record says which rows have left the tables, unless the disk
    // has no room left for the record.
    KeepRowReplay(record, saved, roomless);
}

} // namespace vostral
