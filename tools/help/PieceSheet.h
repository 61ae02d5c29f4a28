// The piece sheet, laid out as the frame plan says: a column of tiles per piece type (king to
// wandering obstruction piece), a row per facing (up, left, down, right). The top-left pixel of
// each tile is its background colour.
#pragma once

#include "FramePlan.h"

#include <QImage>
#include <QString>

namespace vostral::help {

class TPieceSheet {
public:
    static constexpr int Tile = frame::SpriteSide;
    static constexpr int Types = frame::SheetColumns;
    static constexpr int Facings = frame::SheetRows;

    // Throws std::runtime_error, naming the file, when it cannot be read or has not the size
    // of the plan's sheet.
    explicit TPieceSheet(const QString& path);

    // The tile of a type and facing (0 up, 1 left, 2 down, 3 right) with its background made
    // transparent, enlarged by scale with every pixel repeated.
    QImage Piece(int type, int facing, int scale) const;

private:
    QImage Sheet;
};

} // namespace vostral::help
