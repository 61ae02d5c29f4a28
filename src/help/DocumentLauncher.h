// Opens a document, a file or an "http://" address, with the program the desktop associates
// with its type, the way the help page is opened: the program is started on its own with the
// arguments of its desktop entry's command and the document, and the game neither waits for it
// nor watches it.
#pragma once

#include "FileAssociations.h"

#include <QString>

#include <functional>

namespace vostral {

// Shows the player a message in a box with an OK button: the window's message box.
using TShowMessage = std::function<void(const QString& text, const QString& title)>;

// The command line registered for an extension with its dot (".html", ".txt"), or "".
QString GetOpenCommand(const QString& extension, const TFileAssociations& associations);
// The same, from the desktop's associations.
QString GetOpenCommand(const QString& extension);

// Starts the program registered for the document's type on it, and, when its type has none,
// the program for plain text. True when a program was started, or tried: false when the file
// is missing (the player is told, in a "Not Found" box) or when no program is registered
// (then nothing is said). An empty path does nothing.
bool OpenDocument(const QString& path, const TFileAssociations& associations,
                  const TShowMessage& showMessage);
// The same, with the desktop's associations.
bool OpenDocument(const QString& path, const TShowMessage& showMessage);

// The extension of a path, from its last dot, dot included: "" when the last dot is not in
// the file's own name.
QString PathExtension(const QString& path);
// The program of a command line: the text inside a leading pair of double quotes (in which a
// doubled quote stands for one), or else the text up to the first blank, control character or
// comma, after any leading blanks and control characters.
QString FirstToken(const QString& command);

} // namespace vostral
