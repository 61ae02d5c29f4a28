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
    // The face's own hints (IPA P Gothic carries TrueType instructions) rather than FreeType's
    // light auto-hinter, which first measures some 130 sample glyphs of the face, Chinese and
    // Latin ones, to find its stems and blue zones: 1.2 MB of the font read for that alone.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace vostral
