#include "About.h"

#include "Version.h"

namespace vostral {

QString AboutText() {
    return QString::fromUtf8(GameName) + QStringLiteral(" バージョン ") +
           QString::fromUtf8(GameVersion) +
           QStringLiteral("\nCopyright (C) 2026 the Vostral developers");
}

} // namespace vostral
