/*
 * Decodes the UTF-8 constant AboutMessage into a QString on each call.
 */
#include "About.h"

#include "Version.h"

namespace vostral {

QString AboutText() {
    return QString::fromUtf8(AboutMessage);
}

} // namespace vostral
