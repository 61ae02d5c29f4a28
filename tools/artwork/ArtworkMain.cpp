// vostral-artwork DIR: draws the piece sheet "Shogi.bmp" and the board tile "Board.bmp" into
// DIR. Run at build time on Qt's offscreen platform.
#include "BoardArt.h"
#include "PieceArt.h"

#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <iostream>

namespace {

const QString BrushFace = QStringLiteral("IPAMincho");

bool Save(const QImage& image, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (image.save(path, "BMP")) return true;
    std::cerr << "vostral-artwork: cannot write " << path.toStdString() << '\n';
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::cerr << "usage: vostral-artwork DIR\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    const QFont brush(BrushFace);
    if (QFontInfo(brush).family() != BrushFace) {
        std::cerr << "vostral-artwork: the font " << BrushFace.toStdString()
                  << " is missing (Debian package fonts-ipafont-mincho)\n";
        return 1;
    }
    const bool saved = Save(vostral::artwork::DrawPieceSheet(brush), folder, "Shogi.bmp") &&
                       Save(vostral::artwork::DrawBoardTile(), folder, "Board.bmp");
    return saved ? 0 : 1;
}
