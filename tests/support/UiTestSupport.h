// Small helpers of the window tests: a piece sheet whose sprites are plain coloured squares,
// and answering a modal box or dialog from inside its event loop.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <functional>

namespace vostral::test {

// The background that surrounds each square in the test sheet; the game cuts it away.
inline constexpr QRgb SheetBackground = qRgb(1, 2, 3);

// The colour of the square of the tile in column type, row facing / 2.
QRgb SpriteColour(int type, int dir);

// A 448 × 128 sheet: every tile has a two-pixel background border around a square of its
// own colour, pixels 2 to 29.
QImage MakeTestSheet();

// The colour of a pixel, opaque, whatever the image's format.
QRgb ColourAt(const QImage& image, int x, int y);

// The window's folder for one test: the test sheet as "Shogi.bmp" and no "Board.bmp". It is
// also the user's configuration folder, so every window starts as on a first start and keeps
// its settings in StoreFile().
class WindowFolder {
public:
    explicit WindowFolder(bool withSheet = true);
    ~WindowFolder();
    WindowFolder(const WindowFolder&) = delete;
    WindowFolder& operator=(const WindowFolder&) = delete;

    QString Path() const { return Folder.path(); }
    QString StoreFile() const { return Folder.filePath(QStringLiteral("Kelvane/Vostral.reg")); }
    // The window keeps its replays here: XDG_DATA_HOME is the folder too.
    QString ReplayFolder() const { return Folder.filePath(QStringLiteral("vostral/replays")); }

private:
    QTemporaryDir Folder;
    QString Previous;
    QByteArray PreviousConfig;
    QByteArray PreviousData;
};

// Runs action on the modal box or dialog as soon as one is open, other than besides. The
// watch ends with owner.
void WhenModalOpens(std::function<void(QWidget&)> action, QObject* owner = nullptr,
                    const QWidget* besides = nullptr);

// Runs action, answering every box that opens meanwhile with OK (any other modal dialog is
// closed); returns what each box said, "caption | text", in turn.
QStringList OkEveryBox(const std::function<void()>& action);

} // namespace vostral::test
