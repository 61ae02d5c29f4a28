/*
 * Draws a synthetic piece sheet and answers modal windows that would otherwise hold up a test.
 * Each watcher is a ten-millisecond timer started before the box opens; it keeps firing inside the
 * box's own event loop and acts on the active modal widget. The folder object moves the process
 * into a temporary directory and points two XDG variables there until it is destroyed, so nested
 * ones must end in reverse order.
 */
#include "UiTestSupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

namespace vostral::test {

QRgb SpriteColour(int type, int dir) {
    // Type 13 with dir 6 gives red 228 and green 160. An odd dir shares the colour of the even one
    // below it.
    return qRgb(20 + 16 * type, 40 + 40 * (dir / 2), 220);
}

QImage MakeTestSheet() {
    QImage sheet(14 * 32, 4 * 32, QImage::Format_RGB32);
    sheet.fill(SheetBackground);
    QPainter painter(&sheet);
    for (int type = 0; type < 14; ++type)
        for (int row = 0; row < 4; ++row)
            painter.fillRect(type * 32 + 2, row * 32 + 2, 28, 28,
                             QColor(SpriteColour(type, 2 * row)));
    return sheet;
}

QRgb ColourAt(const QImage& image, int x, int y) {
    const QRgb pixel = image.pixel(x, y);
    return qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

void WhenModalOpens(std::function<void(QWidget&)> action, QObject* owner, const QWidget* besides) {
    auto* poll = new QTimer(owner != nullptr ? owner : qApp);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, besides, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == besides || !modal->isVisible()) return;
        // Stopped before the action, which may run an event loop where the timer would fire again.
        // Deletion is deferred because this lambda belongs to the timer.
        poll->stop();
        poll->deleteLater();
        action(*modal);
    });
    poll->start();
}

QStringList OkEveryBox(const std::function<void()>& action) {
    QStringList said;
    QObject watch;
    auto* poll = new QTimer(&watch);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, poll, [&said] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            modal->close();
            return;
        }
        // Read before the click, which closes the box.
        said << box->windowTitle() + QStringLiteral(" | ") + box->text();
        box->button(QMessageBox::Ok)->click();
    });
    poll->start();
    action();
    return said;
}

WindowFolder::WindowFolder(bool withSheet)
    : Previous(QDir::currentPath()), PreviousConfig(qgetenv("XDG_CONFIG_HOME")),
      PreviousData(qgetenv("XDG_DATA_HOME")) {
    if (withSheet) MakeTestSheet().save(Folder.filePath(QStringLiteral("Shogi.bmp")));
    QDir::setCurrent(Folder.path());
    qputenv("XDG_CONFIG_HOME", Folder.path().toUtf8());
    qputenv("XDG_DATA_HOME", Folder.path().toUtf8());
}

WindowFolder::~WindowFolder() {
    QDir::setCurrent(Previous);
    // A null value means the variable was unset, as opposed to set but empty.
    if (PreviousConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", PreviousConfig);
    if (PreviousData.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", PreviousData);
}

} // namespace vostral::test
