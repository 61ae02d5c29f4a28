/*
 * Loads a sheet once, refusing it unless its size matches the frame plan, then cuts single pieces
 * from it on request, leaving the loaded sheet unchanged.
 */
#include "PieceSheet.h"

#include <stdexcept>
#include <string>

namespace vostral::help {

TPieceSheet::TPieceSheet(const QString& path) {
    if (!Sheet.load(path))
        throw std::runtime_error("cannot read the piece sheet " + path.toStdString());
    if (Sheet.width() != frame::SheetWidth || Sheet.height() != frame::SheetHeight)
        throw std::runtime_error(path.toStdString() + " is " + std::to_string(Sheet.width()) +
                                 " x " + std::to_string(Sheet.height()) + " pixels, not " +
                                 std::to_string(frame::SheetWidth) + " x " +
                                 std::to_string(frame::SheetHeight));
    // Piece writes colours with zero alpha through setPixel, which needs a format with an alpha
    // channel, not palette indexes.
    Sheet = Sheet.convertToFormat(QImage::Format_ARGB32);
}

QImage TPieceSheet::Piece(int type, int facing, int scale) const {
    QImage tile =
        Sheet.copy(type * Tile, facing * Tile, Tile, Tile); // column by type, row by facing
    // Read before the loop, which clears this very pixel first; the match is exact, so equal
    // pixels inside the piece clear too.
    const QRgb background = tile.pixel(0, 0);
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x)
            if (tile.pixel(x, y) == background) tile.setPixel(x, y, qRgba(0, 0, 0, 0));
    return tile.scaled(Tile * scale, Tile * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace vostral::help
