// vostral-artwork DIR: draws the piece sheets "Shogi.bmp" (kanji) and "ShogiMoves.bmp" (move
// marks) and the board tile "Board.bmp" into DIR, each also at two and three times its size
// ("Shogi@2x.bmp", ...).
// vostral-artwork --icons DIR SIDE...: draws the game's icon into DIR, as "icon-SIDE.png" for
// each side in pixels and as the scalable "icon.svg".
// vostral-artwork --maskable-icon DIR: draws the browser edition's icon that a phone may cut to
// its own shape, "icon-maskable-512.png", into DIR.
// Run at build time on Qt's offscreen platform.
#include "BoardArt.h"
#include "FramePlan.h"
#include "IconArt.h"
#include "IconSvg.h"
#include "PieceArt.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

const QString BrushFace = QStringLiteral("IPAMincho");

// Up to this side in pixels the icon is drawn simplified.
constexpr int LargestSmallIcon = 32;
constexpr int LargestIcon = 1024;

bool Save(const QImage& image, const QDir& folder, const QString& name, const char* format) {
    const QString path = folder.filePath(name);
    if (image.save(path, format)) return true;
    std::cerr << "vostral-artwork: cannot write " << path.toStdString() << '\n';
    return false;
}

bool SaveText(const QByteArray& text, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text) == text.size() &&
        file.flush())
        return true;
    std::cerr << "vostral-artwork: cannot write " << path.toStdString() << '\n';
    return false;
}

bool DrawGamePictures(const QDir& folder, const QFont& brush) {
    using namespace vostral;
    using artwork::TPieceFaces;
    const auto named = [](std::string_view name, int scale) {
        return QString::fromStdString(scale == 1 ? std::string(name) : frame::AtScale(name, scale));
    };
    for (int scale = 1; scale <= frame::LargestPictureScale; ++scale) {
        const bool drawn =
            Save(artwork::DrawPieceSheet(brush, TPieceFaces::Kanji, scale), folder,
                 named(frame::PieceSheetNames[frame::psKanji], scale), "BMP") &&
            Save(artwork::DrawPieceSheet(brush, TPieceFaces::MoveMarks, scale), folder,
                 named(frame::PieceSheetNames[frame::psMoveMarks], scale), "BMP") &&
            Save(artwork::DrawBoardTile(scale), folder, named(frame::BoardPictureName, scale),
                 "BMP");
        if (!drawn) return false;
    }
    return true;
}

// The browser edition's app icon that a phone shapes as it likes: the icon on the page's green,
// small enough that any shape the phone cuts leaves it whole.
constexpr int MaskableSide = 512;
constexpr double MaskableScale = 0.6;
const QColor PageGreen(0, 128, 0);

bool DrawMaskableIcon(const QDir& folder, const QFont& brush) {
    using namespace vostral::artwork;
    const QImage icon =
        DrawIconOn(IconShapes(TIconDetail::Full, brush), MaskableSide, PageGreen, MaskableScale);
    return Save(icon, folder, QStringLiteral("icon-maskable-%1.png").arg(MaskableSide), "PNG");
}

bool DrawIcons(const QDir& folder, const std::vector<int>& sides, const QFont& brush) {
    using namespace vostral::artwork;
    const std::vector<TIconShape> small = IconShapes(TIconDetail::Small, brush);
    const std::vector<TIconShape> full = IconShapes(TIconDetail::Full, brush);
    for (const int side : sides) {
        const QImage icon = DrawIcon(side <= LargestSmallIcon ? small : full, side);
        if (!Save(icon, folder, QStringLiteral("icon-%1.png").arg(side), "PNG")) return false;
    }
    return SaveText(IconSvgDocument(full), folder, QStringLiteral("icon.svg"));
}

// The sides after DIR, each a whole number of pixels; none when one is not.
std::vector<int> IconSidesOf(int argc, char* argv[]) {
    std::vector<int> sides;
    for (int i = 3; i < argc; ++i) {
        bool number = false;
        const int side = QString::fromLocal8Bit(argv[i]).toInt(&number);
        if (!number || side < 1 || side > LargestIcon) return {};
        sides.push_back(side);
    }
    return sides;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const std::string_view mode = argc >= 2 ? argv[1] : "";
    const bool icons = argc >= 3 && mode == "--icons";
    const bool maskable = argc == 3 && mode == "--maskable-icon";
    const std::vector<int> sides = icons ? IconSidesOf(argc, argv) : std::vector<int>();
    if (icons ? sides.empty() : !maskable && argc != 2) {
        std::cerr << "usage: vostral-artwork DIR\n"
                     "       vostral-artwork --icons DIR SIDE...   (sides 1 to "
                  << LargestIcon
                  << " pixels)\n"
                     "       vostral-artwork --maskable-icon DIR\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[icons || maskable ? 2 : 1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        std::cerr << "vostral-artwork: cannot make the folder " << folder.path().toStdString()
                  << '\n';
        return 1;
    }

    const QFont brush(BrushFace);
    if (QFontInfo(brush).family() != BrushFace) {
        std::cerr << "vostral-artwork: the font " << BrushFace.toStdString()
                  << " is missing (Debian package fonts-ipafont-mincho)\n";
        return 1;
    }
    const bool drawn = maskable ? DrawMaskableIcon(folder, brush)
                       : icons  ? DrawIcons(folder, sides, brush)
                                : DrawGamePictures(folder, brush);
    return drawn ? 0 : 1;
}
