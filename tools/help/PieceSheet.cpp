#include "PieceSheet.h"

#include <stdexcept>

namespace vostral::help {

TPieceSheet::TPieceSheet(const QString& path) {
    if (!Sheet.load(path))
        throw std::runtime_error("cannot read the piece sheet " + path.toStdString());
    if (Sheet.width() != Types * Tile || Sheet.height() != Facings * Tile)
        throw std::runtime_error(path.toStdString() + " is " + std::to_string(Sheet.width()) +
                                 " x " + std::to_string(Sheet.height()) + " pixels, not 448 x 128");
    Sheet = Sheet.convertToFormat(QImage::Format_ARGB32);
}

QImage TPieceSheet::Piece(int type, int facing, int scale) const {
    QImage tile = Sheet.copy(type * Tile, facing * Tile, Tile, Tile);
    const QRgb background = tile.pixel(0, 0);
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x)
            if (tile.pixel(x, y) == background) tile.setPixel(x, y, qRgba(0, 0, 0, 0));
    return tile.scaled(Tile * scale, Tile * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace vostral::help
