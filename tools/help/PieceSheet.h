// The piece sheet: 32 x 32 tiles in 14 columns by piece type (0 king ... 13 wandering
// obstruction piece) and 4 rows by facing (up, left, down, right). The top-left pixel of each
// tile is its background colour.
#pragma once

#include "PieceType.h"
#include "Rendering.h"

#include <QImage>
#include <QString>

namespace vostral::help {

class TPieceSheet {
public:
    static constexpr int Tile = rendering::SpriteSide;
    static constexpr int Types = ptWanderingObstruction + 1;
    static constexpr int Facings = 4;

    // Throws std::runtime_error, naming the file, when it cannot be read or has not the size
    // of 14 by 4 tiles.
    explicit TPieceSheet(const QString& path);

    // The tile of a type and facing (0 up, 1 left, 2 down, 3 right) with its background made
    // transparent, enlarged by scale with every pixel repeated.
    QImage Piece(int type, int facing, int scale) const;

private:
    QImage Sheet;
};

} // namespace vostral::help
