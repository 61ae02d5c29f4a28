// Which program opens which kind of file is the desktop's business. The document launcher
// asks through this interface; the freedesktop MIME database answers on Linux desktops, and a
// lookup in the Windows registry's HKEY_CLASSES_ROOT could answer on Windows.
#pragma once

#include <QString>

namespace vostral {

// The program that opens a kind of file, as its desktop entry describes it.
struct TOpenCommand {
    QString Exec;      // the command line, its string escapes resolved, field codes in place
    QString Icon;      // the entry's icon, for %i
    QString Name;      // the entry's name, for %c
    QString EntryFile; // the entry's own file, for %k
};

class TFileAssociations {
public:
    virtual ~TFileAssociations() = default;
    // The program that opens files with this extension (dot included, ".html"); an empty Exec
    // when the desktop names none.
    virtual TOpenCommand OpenCommand(const QString& extension) const = 0;
};

} // namespace vostral
