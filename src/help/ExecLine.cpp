/*
 * Turns an "Exec" line into an argument list in two passes. SplitArguments first cuts the line at
 * blanks and undoes the quoting, then ExecArguments expands the field codes inside each piece.
 * Because expansion comes after splitting, a blank or quote in the document's path can't break an
 * argument in two. An empty list tells the caller that there is nothing to start.
 */
#include "ExecLine.h"

#include <QUrl>

namespace vostral {
namespace {

struct TRawArgument {
    QString Text;
    bool Quoted = false; // "" is an empty argument, not none
};

bool IsSeparator(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n';
}

// Splits at blanks outside double quotes and undoes the quoting. A quote left open ends with
// the line, as the desktops read it.
QList<TRawArgument> SplitArguments(const QString& line) {
    QList<TRawArgument> arguments;
    qsizetype at = 0;
    while (at < line.size()) {
        if (IsSeparator(line[at])) {
            ++at;
            continue;
        }
        TRawArgument argument;
        // Quoted and plain stretches that touch join into one argument: a"b c"d gives ab cd.
        while (at < line.size() && !IsSeparator(line[at])) {
            if (line[at] != u'"') {
                argument.Text += line[at++];
                continue;
            }
            argument.Quoted = true;
            for (++at; at < line.size() && line[at] != u'"'; ++at) {
                // Before other characters, or at the end of the line, the backslash stays as text;
                // outside quotes it is never special.
                const bool escaped = line[at] == u'\\' && at + 1 < line.size() &&
                                     QStringLiteral("\"`$\\").contains(line[at + 1]);
                if (escaped) ++at;
                argument.Text += line[at];
            }
            if (at < line.size()) ++at; // the closing quote
        }
        arguments.push_back(argument);
    }
    return arguments;
}

bool IsDocumentCode(QChar code) {
    return code == u'f' || code == u'F' || code == u'u' || code == u'U';
}

} // namespace

QStringList ExecArguments(const TOpenCommand& application, const QString& document) {
    const QList<TRawArgument> raw = SplitArguments(application.Exec);
    if (raw.isEmpty() || raw.first().Text.isEmpty()) return {};
    // The rest of the line is ignored in this case.
    if (raw.first().Text == u"%1") return {document};

    const bool address = document.startsWith(u"http://");
    const QString path = document;
    const QString url =
        address ? document : QString::fromLatin1(QUrl::fromLocalFile(document).toEncoded());
    const auto documentFor = [&](QChar code) { return code == u'f' || code == u'F' ? path : url; };

    QStringList arguments;
    bool documentGiven = false;
    for (const TRawArgument& argument : raw) {
        const QString& text = argument.Text;
        // Codes that stand for whole arguments.
        if (text.size() == 2 && text[0] == u'%' && IsDocumentCode(text[1])) {
            arguments << documentFor(text[1]);
            documentGiven = true;
            continue;
        }
        if (text == u"%i") {
            if (!application.Icon.isEmpty())
                arguments << QStringLiteral("--icon") << application.Icon;
            continue;
        }
        QString expanded;
        // Starting from Quoted keeps "" and a quoted "%d" as empty arguments, while a bare %d
        // vanishes.
        bool literal = argument.Quoted; // anything but dropped codes
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A percent sign that ends the argument has no code after it and stays as it is.
            if (text[i] != u'%' || i + 1 == text.size()) {
                expanded += text[i];
                literal = true;
                continue;
            }
            // Inserted text is not scanned again, so a "%" in the document's path survives. With
            // /tmp/a.txt, "--file=%f" becomes "--file=/tmp/a.txt".
            const QChar code = text[++i];
            if (code == u'%') {
                expanded += u'%';
                literal = true;
            } else if (IsDocumentCode(code)) {
                expanded += documentFor(code);
                documentGiven = literal = true;
            } else if (code == u'c') {
                expanded += application.Name;
                literal = true;
            } else if (code == u'k') {
                expanded += application.EntryFile;
                literal = true;
            } else if (code == u'i') {
                // Inside a longer argument the icon stands alone, without "--icon".
                expanded += application.Icon;
                literal = true;
            }
            // Any other code (%d %D %n %N %v %m, or one unknown) stands for nothing.
        }
        if (literal) arguments << expanded;
    }
    // Must come before the document is appended: for a line of just "%d" the document would
    // otherwise become the program.
    if (arguments.isEmpty() || arguments.first().isEmpty()) return {};
    if (!documentGiven) arguments << document;
    return arguments;
}

} // namespace vostral
