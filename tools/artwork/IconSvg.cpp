/*
 * Turns the list of icon shapes into one SVG document, held in memory as UTF-8 bytes. Each shape
 * becomes one path element, written in list order because SVG paints later elements over earlier
 * ones, as the painter does for the pictures. Gradients collect in a separate text while the
 * shapes are walked, and the two texts are joined at the end with the definitions first.
 * Coordinates stay in design units throughout, and the view box does the scaling.
 */
#include "IconSvg.h"

#include <QLinearGradient>
#include <QString>
#include <QTextStream>

namespace vostral::artwork {

namespace {

// Numbers to two decimals without trailing zeros: exact enough for a 256-unit drawing.
QString Number(double value) {
    // Two decimals are always printed, so the trimming stops at the point at the latest: 100 goes
    // "100.00", "100.", "100" and keeps its own zeros. A tiny negative such as -0.001 ends as "-0"
    // and is written as 0.
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.')) text.chop(1);
    return text == QStringLiteral("-0") ? QStringLiteral("0") : text;
}

QString Point(QPointF point) {
    return Number(point.x()) + u' ' + Number(point.y());
}

// The colour as #rrggbb, and its opacity when it is not opaque.
QString Paint(const char* property, const QColor& colour) {
    QString text = QStringLiteral(" %1=\"%2\"")
                       .arg(QString::fromLatin1(property), colour.name(QColor::HexRgb));
    // An alpha of 80, as the piece's shadow has, gives 80/255, written as 0.31.
    if (colour.alpha() != 255)
        text += QStringLiteral(" %1-opacity=\"%2\"")
                    .arg(QString::fromLatin1(property), Number(colour.alphaF()));
    return text;
}

// Path data: a subpath that ends where it began is closed, so its corners join there too.
QString PathData(const QPainterPath& path) {
    QString data;
    QPointF start;
    QPointF last;
    // Compares the unrounded points. The piece's outline returns to its tip and gets a Z; a grid
    // line ends elsewhere and stays open.
    const auto closeIfBack = [&] {
        if (!data.isEmpty() && last == start) data += QStringLiteral(" Z");
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        const QPointF point(element.x, element.y);
        if (element.isMoveTo()) {
            // Must run before start is replaced, since it judges the subpath just finished.
            closeIfBack();
            data += (data.isEmpty() ? QStringLiteral("M") : QStringLiteral(" M")) + Point(point);
            start = point;
        } else if (element.isLineTo()) {
            data += QStringLiteral(" L") + Point(point);
        } else if (element.isCurveTo()) {
            // Qt stores a cubic curve as three elements: this one is the first control point, the
            // next two hold the second control point and the end. Both are skipped afterwards, and
            // last takes the end, not a control point.
            const QPainterPath::Element second = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            data += QStringLiteral(" C") + Point(point) + u' ' + Point({second.x, second.y}) +
                    u' ' + Point({end.x, end.y});
            i += 2;
            last = {end.x, end.y};
            continue;
        }
        last = point;
    }
    closeIfBack();
    return data;
}

} // namespace

QByteArray IconSvgDocument(const std::vector<TIconShape>& shapes) {
    QString gradients;
    QString paths;
    QTextStream defs(&gradients);
    QTextStream body(&paths);
    int gradientCount = 0;
    for (const TIconShape& shape : shapes) {
        // Written out even for unfilled shapes, since SVG fills a path with black by default.
        QString fill = QStringLiteral(" fill=\"none\"");
        if (shape.Fill.style() == Qt::SolidPattern) {
            fill = Paint("fill", shape.Fill.color());
        } else if (shape.Fill.style() == Qt::LinearGradientPattern) {
            const auto* gradient = static_cast<const QLinearGradient*>(shape.Fill.gradient());
            // Numbered so that each path refers to its own gradient: wood1, wood2 and so on.
            const QString id = QStringLiteral("wood%1").arg(++gradientCount);
            defs << "    <linearGradient id=\"" << id << "\" gradientUnits=\"userSpaceOnUse\""
                 << " x1=\"" << Number(gradient->start().x()) << "\" y1=\""
                 << Number(gradient->start().y()) << "\" x2=\"" << Number(gradient->finalStop().x())
                 << "\" y2=\"" << Number(gradient->finalStop().y()) << "\">\n";
            for (const QGradientStop& stop : gradient->stops())
                defs << "      <stop offset=\"" << Number(stop.first) << "\""
                     << Paint("stop-color", stop.second) << "/>\n";
            defs << "    </linearGradient>\n";
            fill = QStringLiteral(" fill=\"url(#%1)\"").arg(id);
        }
        // SVG's default rule is nonzero, so odd-even outlines must name theirs to keep their
        // holes.
        if (shape.Fill.style() != Qt::NoBrush && shape.Outline.fillRule() == Qt::OddEvenFill)
            fill += QStringLiteral(" fill-rule=\"evenodd\"");
        QString edge;
        if (shape.Edge.style() != Qt::NoPen)
            edge = Paint("stroke", shape.Edge.color()) +
                   QStringLiteral(" stroke-width=\"%1\" stroke-linejoin=\"round\""
                                  " stroke-linecap=\"round\"")
                       .arg(Number(shape.Edge.widthF()));
        body << "  <path d=\"" << PathData(shape.Outline) << "\"" << fill << edge << "/>\n";
    }

    QString document;
    QTextStream out(&document);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << IconDesignSide << "\" height=\""
        << IconDesignSide << "\" viewBox=\"0 0 " << IconDesignSide << ' ' << IconDesignSide
        << "\">\n";
    if (!gradients.isEmpty()) out << "  <defs>\n" << gradients << "  </defs>\n";
    out << paths << "</svg>\n";
    out.flush();
    return document.toUtf8();
}

} // namespace vostral::artwork
