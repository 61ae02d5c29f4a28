// Which program opens which kind of file is the desktop's business. The document launcher
// asks through this interface; the freedesktop MIME database answers on Linux desktops, and a
// lookup in the Windows registry's HKEY_CLASSES_ROOT could answer on Windows.
#pragma once

#include <QString>

namespace vostral {

class TFileAssociations {
public:
    virtual ~TFileAssociations() = default;
    // The command line of the program that opens files with this extension (dot included,
    // ".html"), or "" when the desktop names none.
    virtual QString OpenCommand(const QString& extension) const = 0;
};

} // namespace vostral
