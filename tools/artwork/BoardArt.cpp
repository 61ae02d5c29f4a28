#include "BoardArt.h"

#include <QColor>

#include <cmath>
#include <numbers>

namespace vostral::artwork {

namespace {

const QColor GridLine(52, 32, 14);

// Kaya wood: a warm yellow-brown with soft, slightly wavy grain running across the cell.
QColor WoodAt(double x, double y) {
    const double wave = 1.3 * std::sin((x + 3.0) * 2.0 * std::numbers::pi / 35.0);
    const double grain = std::sin((y + wave) * 1.9) + 0.45 * std::sin((y + wave) * 0.7 + 1.0);
    const double shade = 6.0 * grain;
    return {static_cast<int>(std::lround(216 + shade)), static_cast<int>(std::lround(166 + shade)),
            static_cast<int>(std::lround(92 + 0.8 * shade))};
}

} // namespace

QImage DrawBoardTile(int scale) {
    const int side = BoardTileSide * scale;
    QImage tile(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // The grain at the place of the game's pixel that this one is part of.
            const double gameX = static_cast<double>(x) / scale;
            const double gameY = static_cast<double>(y) / scale;
            tile.setPixelColor(x, y, (x < scale || y < scale) ? GridLine : WoodAt(gameX, gameY));
        }
    return tile;
}

} // namespace vostral::artwork
