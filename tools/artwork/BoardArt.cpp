#include "BoardArt.h"

#include <QColor>

#include <cmath>
#include <numbers>

namespace vostral::artwork {

namespace {

const QColor GridLine(52, 32, 14);

// Kaya wood: a warm yellow-brown with soft, slightly wavy grain running across the cell.
QColor WoodAt(int x, int y) {
    const double wave = 1.3 * std::sin((x + 3.0) * 2.0 * std::numbers::pi / 35.0);
    const double grain = std::sin((y + wave) * 1.9) + 0.45 * std::sin((y + wave) * 0.7 + 1.0);
    const double shade = 6.0 * grain;
    return {static_cast<int>(std::lround(216 + shade)), static_cast<int>(std::lround(166 + shade)),
            static_cast<int>(std::lround(92 + 0.8 * shade))};
}

} // namespace

QImage DrawBoardTile() {
    QImage tile(BoardTileSide, BoardTileSide, QImage::Format_RGB32);
    for (int y = 0; y < BoardTileSide; ++y)
        for (int x = 0; x < BoardTileSide; ++x)
            tile.setPixelColor(x, y, (x == 0 || y == 0) ? GridLine : WoodAt(x, y));
    return tile;
}

} // namespace vostral::artwork
