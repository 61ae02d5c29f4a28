#include "DesignFont.h"

namespace vostral {

namespace {

const QString DesignFace = QStringLiteral("ＭＳ Ｐゴシック");
const QString DesignFaceAscii = QStringLiteral("MS PGothic");
const QString Replacement = QStringLiteral("IPAPGothic");

} // namespace

void SubstituteDesignFonts() {
    QFont::insertSubstitution(DesignFace, Replacement);
    QFont::insertSubstitution(DesignFaceAscii, Replacement);
}

QFont DesignFont() {
    QFont font(DesignFace);
    font.setPixelSize(16);
    return font;
}

} // namespace vostral
