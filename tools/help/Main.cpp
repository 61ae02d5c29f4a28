// vostral-help-pictures SHEET DIR [MARKED-SHEET]
//   Cuts the pieces the help page shows out of the piece sheet SHEET (and the move-mark sheet
//   MARKED-SHEET) and draws the pictures that explain the rules, as PNG files in DIR:
//     piece-00.png ... piece-13.png   every piece type facing up, twice its size
//     marks-00.png ... marks-13.png   the same from the move-mark sheet
//     facing-up.png ... facing-right.png   a pawn in its four facings
//     moves-00.png ... moves-11.png   where each piece captures
//     capture.png, zone.png           a capture, and the promotion zone
//     lesson.png                      the lesson's step on what a piece captures
#include "Diagrams.h"
#include "PieceSheet.h"

#include <QDir>
#include <QString>

#include <exception>
#include <iostream>
#include <stdexcept>

namespace {

void Save(const QImage& image, const QDir& dir, const QString& name) {
    if (!image.save(dir.filePath(name), "PNG"))
        throw std::runtime_error("cannot write " + dir.filePath(name).toStdString());
}

QString Numbered(const char* prefix, int number) {
    return QStringLiteral("%1-%2.png")
        .arg(QString::fromLatin1(prefix))
        .arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

int main(int argc, char** argv) {
    using namespace vostral::help;
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: vostral-help-pictures SHEET DIR [MARKED-SHEET]\n";
        return 2;
    }
    try {
        const TPieceSheet sheet(QString::fromLocal8Bit(argv[1]));
        const QDir dir(QString::fromLocal8Bit(argv[2]));
        if (!dir.mkpath(QStringLiteral(".")))
            throw std::runtime_error("cannot make the folder " + dir.path().toStdString());
        for (int type = vostral::ptKing; type < TPieceSheet::Types; ++type)
            Save(sheet.Piece(type, 0, 2), dir, Numbered("piece", type));
        if (argc == 4) {
            const TPieceSheet marked(QString::fromLocal8Bit(argv[3]));
            for (int type = vostral::ptKing; type < TPieceSheet::Types; ++type)
                Save(marked.Piece(type, 0, 2), dir, Numbered("marks", type));
        }
        const char* const facings[] = {"up", "left", "down", "right"};
        for (int facing = 0; facing < TPieceSheet::Facings; ++facing)
            Save(sheet.Piece(vostral::ptPawn, facing, 2), dir,
                 QStringLiteral("facing-%1.png").arg(QString::fromLatin1(facings[facing])));
        for (int type = vostral::ptKing; type < vostral::MoveTypes; ++type)
            Save(MoveDiagram(sheet, vostral::ShogiMoves, static_cast<vostral::TPieceType>(type)),
                 dir, Numbered("moves", type));
        Save(CaptureDiagram(sheet), dir, QStringLiteral("capture.png"));
        Save(ZoneDiagram(sheet), dir, QStringLiteral("zone.png"));
        Save(LessonDiagram(sheet), dir, QStringLiteral("lesson.png"));
    } catch (const std::exception& error) {
        std::cerr << "vostral-help-pictures: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
