#include "FreedesktopAssociations.h"

#include "DesktopEntryFile.h"

#include <QDir>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <vector>

namespace vostral {
namespace {

const QString EntryGroup = QStringLiteral("Desktop Entry");

// The base directories as freedesktop.org defines them: a variable that is
// unset, empty or not an absolute path gives way to the default.
QString BaseDir(const char* variable, const QString& fallback) {
    const QString value = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(value) ? value : fallback;
}

QStringList BaseDirs(const char* variable, const QStringList& fallback) {
    QStringList dirs;
    for (const QString& dir : qEnvironmentVariable(variable).split(u':', Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(dir)) dirs << dir;
    return dirs.isEmpty() ? fallback : dirs;
}

QString ConfigHome() {
    return BaseDir("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
}
QStringList ConfigDirs() {
    return BaseDirs("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
}
QString DataHome() {
    return BaseDir("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share"));
}
QStringList DataDirs() {
    return BaseDirs("XDG_DATA_DIRS",
                    {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
}

// Where desktop entries live, most important first.
QStringList ApplicationDirs() {
    QStringList dirs{DataHome() + QStringLiteral("/applications")};
    for (const QString& dir : DataDirs())
        dirs << dir + QStringLiteral("/applications");
    return dirs;
}

// The "mimeapps.list" files, most important first; in each folder the list of the running
// desktop ("gnome-mimeapps.list") comes before the common one.
std::vector<TDesktopEntryFile> MimeAppsLists() {
    QStringList desktops;
    for (const QString& name :
         qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts))
        desktops << name.toLower();
    QStringList dirs{ConfigHome()};
    dirs << ConfigDirs() << ApplicationDirs();
    std::vector<TDesktopEntryFile> lists;
    for (const QString& dir : dirs) {
        for (const QString& desktop : desktops)
            lists.emplace_back(dir + u'/' + desktop + QStringLiteral("-mimeapps.list"));
        lists.emplace_back(dir + QStringLiteral("/mimeapps.list"));
    }
    return lists;
}

// Whether the application can be started on a document here: a visible application entry
// with a command, whose program is installed, and that needs no terminal (a terminal program
// started without one would run unseen).
bool CanOpenDocuments(const TDesktopEntryFile& entry) {
    if (entry.Value(EntryGroup, QStringLiteral("Type")) != u"Application") return false;
    if (entry.Boolean(EntryGroup, QStringLiteral("Hidden"))) return false;
    if (entry.Boolean(EntryGroup, QStringLiteral("Terminal"))) return false;
    const QString tryExec = entry.String(EntryGroup, QStringLiteral("TryExec"));
    if (!tryExec.isEmpty() && QStandardPaths::findExecutable(tryExec).isEmpty()) return false;
    return !entry.String(EntryGroup, QStringLiteral("Exec")).trimmed().isEmpty();
}

// The file of the desktop entry with this id if it can open documents, or "". The first
// folder that holds the id decides, as an entry in the user's folder hides a system one.
QString UsableEntry(const QString& desktopId) {
    for (const QString& dir : ApplicationDirs()) {
        const QString path = dir + u'/' + desktopId;
        const TDesktopEntryFile entry(path);
        if (entry.Exists()) return CanOpenDocuments(entry) ? path : QString();
    }
    return {};
}

} // namespace

QString TFreedesktopAssociations::MimeTypeOf(const QString& extension) {
    if (!extension.startsWith(u'.') || extension.size() < 2) return {};
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QStringLiteral("document") + extension,
                                                           QMimeDatabase::MatchExtension);
    return type.isValid() && !type.isDefault() ? type.name() : QString();
}

QStringList TFreedesktopAssociations::ApplicationsFor(const QString& mimeType) {
    const auto lists = MimeAppsLists();
    QStringList removed;
    for (const auto& list : lists)
        removed << list.List(QStringLiteral("Removed Associations"), mimeType);

    QStringList applications;
    const auto consider = [&](const QString& desktopId) {
        const QString path = UsableEntry(desktopId);
        if (!path.isEmpty() && !applications.contains(path)) applications << path;
    };
    for (const auto& list : lists)
        for (const QString& id : list.List(QStringLiteral("Default Applications"), mimeType))
            consider(id);
    for (const auto& list : lists)
        for (const QString& id : list.List(QStringLiteral("Added Associations"), mimeType))
            if (!removed.contains(id)) consider(id);
    // The types the installed applications declare, as collected by update-desktop-database.
    for (const QString& dir : ApplicationDirs()) {
        const TDesktopEntryFile cache(dir + QStringLiteral("/mimeinfo.cache"));
        for (const QString& id : cache.List(QStringLiteral("MIME Cache"), mimeType))
            if (!removed.contains(id)) consider(id);
    }
    return applications;
}

TOpenCommand TFreedesktopAssociations::OpenCommand(const QString& extension) const {
    const QString mimeType = MimeTypeOf(extension);
    if (mimeType.isEmpty()) return {};
    const QStringList applications = ApplicationsFor(mimeType);
    if (applications.isEmpty()) return {};
    const TDesktopEntryFile entry(applications.first());
    return {entry.String(EntryGroup, QStringLiteral("Exec")),
            entry.String(EntryGroup, QStringLiteral("Icon")),
            entry.String(EntryGroup, QStringLiteral("Name")), applications.first()};
}

} // namespace vostral
