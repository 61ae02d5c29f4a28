// Writes the icon's shapes as an SVG document: each shape one path, its gradient a
// linearGradient in the same design units, so the scalable icon is the very drawing the
// pictures are made of.
#pragma once

#include "IconArt.h"

#include <QByteArray>

#include <vector>

namespace vostral::artwork {

QByteArray IconSvgDocument(const std::vector<TIconShape>& shapes);

} // namespace vostral::artwork
