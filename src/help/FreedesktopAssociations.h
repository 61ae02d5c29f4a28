// File associations of a freedesktop.org desktop (GNOME, KDE, Xfce and others): the MIME type
// of a file name from the shared MIME database, the application chosen for that type from the
// "mimeapps.list" files in the XDG configuration and data folders, and the command line from
// the "Exec" key of that application's desktop entry.
#pragma once

#include "FileAssociations.h"

#include <QStringList>

namespace vostral {

class TFreedesktopAssociations final : public TFileAssociations {
public:
    // The command line with the desktop entry's escapes (\s \n \t \r \\) resolved; its field
    // codes (%u, %f, ...) are left in place.
    TOpenCommand OpenCommand(const QString& extension) const override;

    // The MIME type a file with this extension has, or "" when the database knows none.
    static QString MimeTypeOf(const QString& extension);
    // The desktop entry files of the applications that may open files of this type, best
    // first: the chosen defaults, then the added associations, then the applications that
    // declare the type. Only installed entries with a command that runs without a terminal.
    static QStringList ApplicationsFor(const QString& mimeType);
};

} // namespace vostral
