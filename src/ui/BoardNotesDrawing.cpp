/*
 * Draws the planned notes onto an already composed frame. DrawBoardNotes asks the frame code for
 * the plan, the style and the translated words, paints a note's band and then hands its title and
 * hint to DrawNoteLine, which fits and centres them. The pen colour is set on the shared painter
 * before those calls.
 */
#include "BoardNotesDrawing.h"

#include "BoardNotes.h"
#include "QtTexts.h"
#include "Rendering.h"

#include <QFontMetrics>
#include <QPainter>

namespace vostral::rendering {

namespace {

void DrawNoteLine(QPainter& painter, const std::string& words, const frame::TNoteLine& line,
                  const QFont& face) {
    if (words.empty() || line.Pixels <= 0) return;
    const QString text = QString::fromStdString(words);
    QFont font = face;
    font.setBold(line.Bold);
    QFont used = CellFont(font, line.Pixels);
    // The width is measured at the planned size first, and the font is made again only if the fit
    // asks for another size. The metrics below must come from the final font, or the line would be
    // off centre.
    const int fitted =
        frame::FittedNotePixels(line.Pixels, QFontMetrics(used).horizontalAdvance(text));
    if (fitted != line.Pixels) used = CellFont(font, fitted);
    const QFontMetrics metrics(used);
    painter.setFont(used);
    const int x = frame::FrameSide / 2 - metrics.horizontalAdvance(text) / 2;
    // A smaller type keeps the middle of the line where the plan puts it.
    const int top = line.Top + (line.Pixels - metrics.height()) / 2;
    // drawText takes the baseline, not the top edge, hence the added ascent.
    painter.drawText(x, top + metrics.ascent(), text);
}

} // namespace

void DrawBoardNotes(QImage& bitmap, const TGame& game, const QFont& face) {
    const frame::TBoardNotes notes = frame::PlanBoardNotes(game.View());
    // Leaves before a painter is opened on the image when there is nothing to draw.
    if (notes.Count == 0) return;
    const TQtTranslator translator;
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < notes.Count; ++i) {
        const frame::TBoardNote& note = notes.Notes[static_cast<std::size_t>(i)];
        const frame::TNoteStyle& style = frame::NoteStyle(note.Kind);
        QColor band(ToQRgb(style.BandColour));
        band.setAlpha(style.BandAlpha);
        painter.fillRect(style.Band.Left, style.Band.Top, style.Band.Width, style.Band.Height,
                         band);
        const frame::TNoteWords words = frame::NoteWords(note, translator);
        painter.setPen(QColor(ToQRgb(style.TextColour)));
        DrawNoteLine(painter, words.Title, style.Title, face);
        DrawNoteLine(painter, words.Hint, style.Hint, face);
    }
}

} // namespace vostral::rendering
