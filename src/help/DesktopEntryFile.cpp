/*
 * Parses a key file of [group] headers and key=value lines once, in the constructor, into nested
 * maps that the getters then query. Values are stored raw apart from trimming: String decodes
 * backslash escapes on each call, while Boolean and List work on the undecoded text.
 */
#include "DesktopEntryFile.h"

#include <QFile>

namespace vostral {

TDesktopEntryFile::TDesktopEntryFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return;
    Found = true;
    QString group;
    for (const QString& rawLine : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Drops lines without '=' (-1) or with nothing before it (0). Only the first '=' splits,
        // so "a=b=c" gives key "a" and value "b=c".
        if (equals <= 0) continue;
        auto& values = Groups[group];
        const QString key = line.left(equals).trimmed();
        // The first occurrence of a key counts.
        if (!values.contains(key)) values.insert(key, line.mid(equals + 1).trimmed());
    }
}

QString TDesktopEntryFile::Value(const QString& group, const QString& key) const {
    // A missing group or key gives an empty string and adds nothing to the maps.
    return Groups.value(group).value(key);
}

QString TDesktopEntryFile::String(const QString& group, const QString& key) const {
    const QString raw = Value(group, key);
    QString text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // A backslash at the very end is kept as it is, since ++i below would run past the text.
        if (raw[i] != u'\\' || i + 1 == raw.size()) {
            text += raw[i];
            continue;
        }
        const QChar escaped = raw[++i];
        if (escaped == u's')
            text += u' ';
        else if (escaped == u'n')
            text += u'\n';
        else if (escaped == u't')
            text += u'\t';
        else if (escaped == u'r')
            text += u'\r';
        else if (escaped == u'\\')
            text += u'\\';
        else
            text += QString(u'\\') + escaped; // not an escape of the key file format
    }
    return text;
}

bool TDesktopEntryFile::Boolean(const QString& group, const QString& key) const {
    return Value(group, key) == u"true";
}

QStringList TDesktopEntryFile::List(const QString& group, const QString& key) const {
    QStringList items;
    // "a; b;;" gives "a" and "b".
    for (const QString& item : Value(group, key).split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = item.trimmed();
        if (!trimmed.isEmpty()) items << trimmed;
    }
    return items;
}

} // namespace vostral
