// The "Exec" line of a freedesktop.org desktop entry turned into the argument list of the
// program it names, for one document: quoting undone, field codes expanded. The list is
// started as it is, never handed to a shell.
#pragma once

#include "FileAssociations.h"

#include <QString>
#include <QStringList>

namespace vostral {

// The program first, then its arguments, for opening document (a file path or an "http://"
// address) with application:
// - arguments are separated by blanks; a double-quoted argument may hold blanks, and inside it
//   a backslash makes the next " ` $ or \ literal;
// - %f and %F give the document's path, %u and %U its "file://" URL (an address as it is);
//   %i gives "--icon" and the entry's icon, %c its name, %k the entry's own file; %% is a
//   percent sign; other field codes are dropped, and an argument that held only dropped codes
//   goes with them;
// - without %f, %F, %u or %U the document is added as the last argument;
// - a line whose program is "%1" starts the document itself.
// Empty when the line names no program.
QStringList ExecArguments(const TOpenCommand& application, const QString& document);

} // namespace vostral
