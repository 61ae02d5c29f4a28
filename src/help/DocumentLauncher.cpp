#include "DocumentLauncher.h"

#include "ExecLine.h"
#include "FreedesktopAssociations.h"

#include "Messages.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

namespace vostral {
namespace {

bool IsBlankOrControl(QChar c) {
    return c.unicode() <= u' ';
}

bool IsPathSeparator(QChar c) {
#ifdef Q_OS_WIN
    return c == u'\\' || c == u'/' || c == u':';
#else
    return c == u'/';
#endif
}

} // namespace

QString PathExtension(const QString& path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        if (path[i] == u'.') return path.mid(i);
        if (IsPathSeparator(path[i])) break;
    }
    return {};
}

QString FirstToken(const QString& command) {
    qsizetype at = 0;
    while (at < command.size() && IsBlankOrControl(command[at]))
        ++at;
    QString token;
    if (at < command.size() && command[at] == u'"') {
        for (++at; at < command.size(); ++at) {
            if (command[at] != u'"') {
                token += command[at];
            } else if (at + 1 < command.size() && command[at + 1] == u'"') {
                token += u'"';
                ++at;
            } else {
                break;
            }
        }
        return token;
    }
    while (at < command.size() && !IsBlankOrControl(command[at]) && command[at] != u',')
        token += command[at++];
    return token;
}

QString GetOpenCommand(const QString& extension, const TFileAssociations& associations) {
    return associations.OpenCommand(extension).Exec;
}

QString GetOpenCommand(const QString& extension) {
    return GetOpenCommand(extension, TFreedesktopAssociations());
}

bool OpenDocument(const QString& path, const TFileAssociations& associations,
                  const TShowMessage& showMessage) {
    QString full = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
    QString extension = PathExtension(path);
    // Only this exact spelling is an address; "HTTP://..." is taken for a file name.
    if (path.startsWith(u"http://", Qt::CaseSensitive)) {
        full = path;
        extension = QStringLiteral(".html");
    } else if (!QFileInfo(full).isFile()) {
        if (!full.isEmpty())
            showMessage(
                QCoreApplication::translate(text::FileNotFound.Context, text::FileNotFound.Source)
                    .arg(full),
                QCoreApplication::translate(text::NotFoundCaption.Context,
                                            text::NotFoundCaption.Source));
        return false;
    }
    if (extension.isEmpty()) extension = QStringLiteral(".txt");

    TOpenCommand command = associations.OpenCommand(extension);
    if (command.Exec.trimmed().isEmpty())
        command = associations.OpenCommand(QStringLiteral(".txt"));
    if (command.Exec.trimmed().isEmpty()) return false;

    // The command's own arguments are kept (a Flatpak or Snap browser is started through
    // "flatpak run ..." or "env ..."), and the document is one argument of its own. The list is
    // started directly, without a shell, so no character of the path can change what runs.
    QStringList arguments = ExecArguments(command, full);
    if (arguments.isEmpty()) return true; // a command that names no program starts nothing
    const QString program = arguments.takeFirst();
    QProcess::startDetached(program, arguments);
    return true;
}

bool OpenDocument(const QString& path, const TShowMessage& showMessage) {
    return OpenDocument(path, TFreedesktopAssociations(), showMessage);
}

} // namespace vostral
