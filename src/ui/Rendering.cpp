/*
 * Builds the game's pictures in memory: the board and the piece sprites are read from picture
 * files, then frames are composed from them and fitted to the size of a view. ComposeFrame starts
 * each frame by laying the board over the work image, so DrawEnding and DrawCaption have to draw
 * on that image after it, not before. StretchFrame and ScaleSmoothly then make the view from the
 * finished frame, with hard or with mixed pixels. Drawing is in frame units: the device pixel
 * ratio set on boards and sprites lets the same coordinates serve a scaled screen.
 */
#include "Rendering.h"

#include "AssistPlan.h"
#include "CaptionPlan.h"
#include "CreditsPlan.h"
#include "GameView.h"
#include "Messages.h"
#include "QtTexts.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QImageReader>
#include <QPainter>

#include <cstring>

namespace vostral::rendering {

namespace {

// Expects the board's device pixel ratio to be set already: lengths here are frame units, so at
// scale 2 a line one unit wide covers two pixels. Each offset v serves both a vertical and a
// horizontal line.
void DrawPlainBoard(QImage& board) {
    board.fill(PlainBoardColour);
    QPainter painter(&board);
    frame::ForEachGridLine([&](int v) {
        painter.fillRect(v, 0, 1, FrameSide, QColor(PlainGridColour));
        painter.fillRect(0, v, FrameSide, 1, QColor(PlainGridColour));
    });
}

} // namespace

// Falls back in steps instead of failing: the picture for this scale, then the plain picture, then
// a drawn grid. The result measures FrameSide * scale pixels a side, whichever of them served.
QImage MakeBoard(const QString& boardPicture, int scale) {
    QImage board(FrameSide * scale, FrameSide * scale, QImage::Format_RGB32);
    // Set before a painter is opened, which takes its scaling from the image; tile positions then
    // stay in frame units at every scale.
    board.setDevicePixelRatio(scale);
    // A new QImage holds undefined pixels, which would show wherever a picture is transparent or
    // leaves a gap.
    board.fill(Qt::white);
    // Only a regular file is read: a FIFO or a device in its place would block the start or
    // never end.
    const auto read = [](const QString& path, QImage& picture) {
        return !path.isEmpty() && QFileInfo(path).isFile() && picture.load(path) &&
               !picture.isNull();
    };
    QImage picture;
    const bool scaled = scale > 1 && read(AtScale(boardPicture, scale), picture);
    if (scaled || read(boardPicture, picture)) {
        // A larger picture must cover the same area as the plain one: 60 pixels at ratio 2 fill 30
        // frame units. The plain picture keeps ratio 1 and is enlarged by the painter.
        if (scaled) picture.setDevicePixelRatio(scale);
        // The last row and column of copies only show their first line of pixels. A plain
        // picture on a larger board has its pixels repeated, never mixed.
        QPainter painter(&board);
        frame::ForEachBoardTile([&](int x, int y) { painter.drawImage(x, y, picture); });
        return board;
    }
    DrawPlainBoard(board);
    return board;
}

// Cuts the sheet into squares of SpriteSide * scale pixels and makes each one's background
// transparent. The order of the tiles is the numbering DrawChara uses for its sprites, so it must
// not change. Throws TPictureError when the sheet cannot be read.
TSpriteList LoadCharas(const QString& mainPicture, int scale) {
    const QFileInfo file(mainPicture);
    // A missing file passes this test on purpose of the order: the reader below then fails on it
    // and supplies the reason for the message.
    if (file.exists() && !file.isFile()) {
        // A FIFO or a device would block the start or never end: it is not read at all.
        throw TPictureError(
            (Translated(text::PieceSheetUnreadable).arg(mainPicture, file.absoluteFilePath()) +
             QStringLiteral(": it is not a regular file."))
                .toStdString());
    }
    QImageReader reader(mainPicture);
    const QImage sheet = reader.read();
    if (sheet.isNull()) {
        throw TPictureError((Translated(text::PieceSheetUnreadable)
                                 .arg(mainPicture, QFileInfo(mainPicture).absoluteFilePath()) +
                             QStringLiteral(": %1.").arg(reader.errorString()))
                                .toStdString());
    }
    const int side = SpriteSide * scale;
    TSpriteList charas;
    frame::ForEachSheetTile(
        sheet.width(), sheet.height(),
        [&](int x, int y) {
            // Four bytes a pixel with alpha: the loop below reads each row as QRgb values and
            // needs the alpha to clear the background.
            QImage tile = sheet.copy(x, y, side, side).convertToFormat(QImage::Format_ARGB32);
            // Each tile names its own background by its top left pixel, so tiles may differ in it.
            // That colour is cleared throughout the tile, also inside the piece, so a piece must
            // not be painted in it.
            const QRgb background =
                qRgb(qRed(tile.pixel(0, 0)), qGreen(tile.pixel(0, 0)), qBlue(tile.pixel(0, 0)));
            // Colours are compared without their alpha. The value 0 is fully transparent, so
            // highlights and the board show through there.
            for (int ty = 0; ty < side; ++ty) {
                auto* line = reinterpret_cast<QRgb*>(tile.scanLine(ty));
                for (int tx = 0; tx < side; ++tx)
                    if ((line[tx] & RGB_MASK) == (background & RGB_MASK)) line[tx] = 0;
            }
            tile.setDevicePixelRatio(scale);
            charas.push_back(std::move(tile));
        },
        side);
    return charas;
}

QString AtScale(const QString& path, int scale) {
    return QString::fromStdString(frame::AtScale(path.toStdString(), scale));
}

// A missing, unreadable or mismatched larger sheet is no error here: the caller gets the plain
// sprites back. Their device pixel ratio stays as it was, which ComposeNext relies on to size its
// image.
TSpriteList LoadCharasAtScale(const QString& mainPicture, int scale, const TSpriteList& plain) {
    if (scale <= 1) return plain;
    try {
        TSpriteList charas = LoadCharas(AtScale(mainPicture, scale), scale);
        // A larger sheet of another layout (or a plain one under the larger name) would put
        // the wrong pieces on the board: the plain sheet serves instead.
        if (charas.size() == plain.size()) return charas;
    } catch (const TPictureError&) {
        // A sheet without its larger pictures is drawn from its own pixels, repeated.
    }
    return plain;
}

// Highlights go down first and the sprite over them, so they are seen where the sprite is
// transparent.
void DrawChara(QPainter& painter, const TGame::TChara& chara, const TSpriteList& charas,
               const frame::THighlightSet& highlights, bool reached, int ahead) {
    const frame::TCharaDrawing drawing = frame::PlanChara(chara, highlights, reached, ahead);
    frame::ForEachHighlightRect(drawing, [&](const frame::TRect& rect, frame::TRgb colour) {
        painter.fillRect(rect.Left, rect.Top, rect.Width, rect.Height, QColor(ToQRgb(colour)));
    });
    // A sprite number outside the sheet leaves the highlights alone on the board instead of
    // reading past the list.
    if (drawing.Sprite < 0 || static_cast<std::size_t>(drawing.Sprite) >= charas.size()) return;
    painter.drawImage(drawing.SpriteLeft, drawing.SpriteTop,
                      charas[static_cast<std::size_t>(drawing.Sprite)]);
}

void ComposeFrame(QImage& work, const QImage& board, const TGame& game, const TSpriteList& charas,
                  const frame::THighlightSet& highlights, const frame::TFallLead& lead) {
    // Wipes the last frame's pieces. It has to come before the painter is opened, because
    // CopyPixels may put a new image in place of work.
    CopyPixels(board, work);
    QPainter painter(&work);
    frame::ForEachFrameChara(game.View(), lead,
                             [&](const TGame::TChara& chara, bool reached, int ahead) {
                                 DrawChara(painter, chara, charas, highlights, reached, ahead);
                             });
    // Drawn after the pieces, so the marks lie on top of them.
    frame::ForEachAssistMark(game.View(), [&](const frame::TRect& rect, frame::TRgb colour) {
        painter.fillRect(rect.Left, rect.Top, rect.Width, rect.Height, QColor(ToQRgb(colour)));
    });
}

void ComposeNext(QImage& next, const TGame& game, const TSpriteList& charas,
                 const frame::THighlightSet& highlights) {
    // The scale is taken from the sprites themselves, so the preview also fits when the plain
    // sheet served for a larger scale. With no sprites it is 1.
    const qreal scale = charas.empty() ? 1.0 : charas.front().devicePixelRatio();
    const QSize pixels = NextSize * scale;
    // The image is kept from call to call while it fits; the fill below clears what was drawn
    // before.
    if (next.size() != pixels || next.format() != QImage::Format_RGB32) {
        next = QImage(pixels, QImage::Format_RGB32);
        next.setDevicePixelRatio(scale);
    }
    next.fill(WindowColour);
    QPainter painter(&next);
    frame::ForEachNextChara(game.View(), [&](const TGame::TChara& waiting) {
        DrawChara(painter, waiting, charas, highlights);
    });
}

// Returns the face at a pixel size whose line height fits the cell. It only ever shrinks from
// cellHeight, and stops at 1 pixel even if that is still too tall.
QFont CellFont(QFont face, int cellHeight) {
    face.setPixelSize(std::max(1, cellHeight));
    const int measured = QFontMetrics(face).height();
    // A first guess by proportion: for a cell of 20 where the face measures 25, the size becomes
    // 20 * 20 / 25 = 16.
    if (measured > cellHeight && measured > 0) {
        // Faces differ in how much room above and below the letters they take.
        int size = std::max(1, cellHeight * cellHeight / measured);
        face.setPixelSize(size);
        // Font heights are rounded and do not follow the size exactly, so the guess may still be a
        // little too tall.
        while (size > 1 && QFontMetrics(face).height() > cellHeight)
            face.setPixelSize(--size);
    }
    return face;
}

// Draws the credit lines that are in view over whatever the bitmap holds. The line height h is a
// fixed share of the frame's height, and both fonts are fitted once, before the loop.
void DrawEnding(QImage& bitmap, const TGame& game, const QFont& face) {
    // In the frame's own pixels: a frame for a scaled screen has its lengths scaled by its painter.
    const QSize frameSize = bitmap.deviceIndependentSize().toSize();
    const int height = frameSize.height();
    const int width = frameSize.width();
    const int h = height / frame::CreditLinesPerFrame;
    QFont font = face;
    font.setBold(true);
    const QFont lineFont = CellFont(font, h);
    const QFont headingFont = CellFont(font, static_cast<int>(h * frame::CreditHeadingScale));

    QPainter painter(&bitmap);
    painter.setPen(QColor(EndingColour));
    painter.setBackgroundMode(Qt::TransparentMode);
    for (int i = 0; i < TGame::EndingLines; ++i) {
        const int y = frame::CreditLineTop(game.View().CreditsTop(), i, h);
        // Lines are drawn while their top lies in the frame or less than a plain line above it.
        if (y <= -h || y >= height) continue;
        QString text = QString::fromUtf8(game.View().CreditLine(i));
        // A line made of the mark alone is not a heading: it is drawn as plain text, mark
        // included.
        const bool heading =
            text.size() > 1 && text.startsWith(QLatin1Char(frame::CreditHeadingMark));
        if (heading) text.remove(0, 1);
        const QFont& used = heading ? headingFont : lineFont;
        const QFontMetrics metrics(used);
        painter.setFont(used);
        const int x = width / 2 - metrics.horizontalAdvance(text) / 2;
        // drawText takes the baseline, not the top, so the ascent is added to keep the line's top
        // at y.
        painter.drawText(x, y + metrics.ascent(), text);
    }
}

// Draws one of two layouts: a band at the top as tall as its wrapped text, or a band of fixed
// height at PromptCaptionTop with a second line when there is an offer. Without a caption the
// bitmap is left untouched.
void DrawCaption(QImage& bitmap, const TGame& game, const QFont& face, bool offerLesson) {
    const frame::TBoardCaption caption = frame::BoardCaption(game.View(), false, offerLesson);
    if (caption.Place == frame::TCaptionPlace::None) return;
    const int width = bitmap.deviceIndependentSize().toSize().width();
    constexpr int margin = frame::CaptionMargin;
    QFont small = face;
    small.setPixelSize(frame::LessonCaptionPixels);
    QPainter painter(&bitmap);
    // A QColor made from a QRgb is opaque, so the band's alpha has to be set separately.
    QColor band = QColor(ToQRgb(frame::CaptionBandColour));
    band.setAlpha(frame::CaptionBandAlpha);
    painter.setPen(QColor(ToQRgb(frame::CaptionTextColour)));
    const int centred = Qt::AlignHCenter | Qt::AlignTop;
    if (caption.Place == frame::TCaptionPlace::LessonBand) {
        const int flags = Qt::TextWordWrap | centred;
        const QString text = Translated(caption.Text);
        const QRect room(margin, margin, width - 2 * margin, frame::FrameSide);
        // Measured before anything is drawn, since the band must lie under the text. The same
        // font, room and flags are used for drawing, or the lines would break elsewhere and not
        // fit the band.
        const QRect written = QFontMetrics(small).boundingRect(room, flags, text);
        painter.fillRect(0, 0, width, written.height() + 2 * margin, band);
        painter.setFont(small);
        painter.drawText(room, flags, text);
        return;
    }
    QFont large = face;
    large.setPixelSize(frame::PromptCaptionPixels);
    large.setBold(true);
    const int top = frame::PromptCaptionTop;
    // Zero without an offer, which leaves the band one line high.
    const int offer = caption.Offer ? frame::LessonCaptionLineHeight : 0;
    painter.fillRect(0, top, width, frame::PromptCaptionLineHeight + offer + 2 * margin, band);
    painter.setFont(large);
    painter.drawText(QRect(0, top + margin, width, frame::PromptCaptionLineHeight), centred,
                     Translated(caption.Text));
    if (!caption.Offer) return;
    painter.setFont(small);
    painter.drawText(QRect(0, top + margin + frame::PromptCaptionLineHeight, width,
                           frame::LessonCaptionLineHeight),
                     centred, Translated(caption.OfferText));
}

// Gives to its own buffer the first time and overwrites it in place afterwards, which saves an
// allocation per frame. When size and format already agree only pixels are copied; the device
// pixel ratio of to stays as it was.
void CopyPixels(const QImage& from, QImage& to) {
    if (to.size() != from.size() || to.format() != from.format()) {
        to = from.copy();
        return;
    }
    // One row length serves both images, as Qt lays out rows alike for equal size and format.
    const auto rowBytes = static_cast<std::size_t>(from.bytesPerLine());
    for (int y = 0; y < from.height(); ++y)
        std::memcpy(to.scanLine(y), from.constScanLine(y), rowBytes);
}

namespace {

// view made size in RGB32 unless it already is; throws when it cannot be had.
void SizeView(QImage& view, QSize size) {
    if (view.size() == size && view.format() == QImage::Format_RGB32) return;
    // The old picture is given up before the new one is checked, so after a throw view is null.
    view = QImage(size, QImage::Format_RGB32);
    // A picture too large for the memory is not made at all: there is nothing to draw into.
    if (view.isNull()) {
        throw TPictureError(Translated(text::BoardPictureTooLarge)
                                .arg(size.width())
                                .arg(size.height())
                                .toStdString());
    }
}

} // namespace

// Fills the whole of size, whatever the frame's proportions, and mixes neighbouring pixels. An
// empty size or a null frame gives a null view, not an error.
void ScaleSmoothly(const QImage& frame, QImage& view, QSize size) {
    if (size.isEmpty() || frame.isNull()) {
        view = QImage();
        return;
    }
    SizeView(view, size);
    // A view kept from before may carry another ratio; at 1 the target rectangle below counts in
    // pixels.
    view.setDevicePixelRatio(1.0);
    QPainter painter(&view);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), size), frame, frame.rect());
}

// Here size counts pixels. An equal size is a plain copy; an empty size or a null frame gives a
// null view. Throws TPictureError when no view of that size can be had.
void StretchFrame(const QImage& work, QImage& view, QSize size) {
    if (size.isEmpty() || work.isNull()) {
        view = QImage();
        return;
    }
    if (size == work.size()) {
        CopyPixels(work, view);
        return;
    }
    const QImage source =
        work.format() == QImage::Format_RGB32 ? work : work.convertToFormat(QImage::Format_RGB32);
    if (view.size() != size || view.format() != QImage::Format_RGB32) {
        view = QImage(size, QImage::Format_RGB32);
        // A picture too large for the memory is not made at all: there is nothing to draw into.
        if (view.isNull() || source.isNull()) {
            view = QImage();
            throw TPictureError(Translated(text::BoardPictureTooLarge)
                                    .arg(size.width())
                                    .arg(size.height())
                                    .toStdString());
        }
    }
    // Nearest neighbour: target pixel x shows source pixel x · width / target width, each
    // frame pixel repeated or dropped, never mixed with its neighbours.
    const int width = size.width();
    const int height = size.height();
    // The source column of each target pixel is worked out once and used for every row. From 300
    // to 450 pixels, targets 99 and 100 both show source 66.
    std::vector<int> column(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        column[static_cast<std::size_t>(x)] = frame::StretchSource(x, source.width(), width);
    // No source row has this number, so the first row is always built and the copy below never
    // reaches above row 0.
    int previousRow = -1;
    for (int y = 0; y < height; ++y) {
        const int row = frame::StretchSource(y, source.height(), height);
        auto* target = reinterpret_cast<QRgb*>(view.scanLine(y));
        // When the view is taller than the frame, source rows repeat: from 2 rows to 4 the sources
        // are 0, 0, 1, 1, and the second of each pair is copied from the target row above.
        if (row == previousRow) {
            std::memcpy(target, view.constScanLine(y - 1),
                        static_cast<std::size_t>(width) * sizeof(QRgb));
            continue;
        }
        const auto* line = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        for (int x = 0; x < width; ++x)
            target[x] = line[column[static_cast<std::size_t>(x)]];
        previousRow = row;
    }
}

} // namespace vostral::rendering
