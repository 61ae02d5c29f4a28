// The key file format of freedesktop.org's desktop entries and "mimeapps.list": groups in
// brackets, "key=value" lines, comments starting with "#".
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace vostral {

class TDesktopEntryFile {
public:
    // Reads the file; a file that cannot be read is empty.
    explicit TDesktopEntryFile(const QString& path);

    bool Exists() const { return Found; }
    // The raw value of key in group, or "".
    QString Value(const QString& group, const QString& key) const;
    // A value of the string type with its escapes resolved: \s \n \t \r \\.
    QString String(const QString& group, const QString& key) const;
    bool Boolean(const QString& group, const QString& key) const;
    // A list value: the items between semicolons, without empty ones.
    QStringList List(const QString& group, const QString& key) const;

private:
    bool Found = false;
    QHash<QString, QHash<QString, QString>> Groups;
};

} // namespace vostral
