/*
 * Builds a throwaway desktop in a temporary folder and points the test process's XDG variables at
 * it. Its programs are shell scripts that each leave a record file, named after the script, in one
 * shared folder. A test first replaces the user's associations, which also empties that folder,
 * then launches something, then reads a record or finds the folder empty. The folders must have
 * been set up before that, since later paths start from the root chosen there.
 */
#include "FakeDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace vostral::test {
namespace {

QString RecordsFolder(const QString& root) {
    return root + QStringLiteral("/records");
}

} // namespace

TFakeDesktop& TFakeDesktop::Instance() {
    // The initialiser runs once, so the environment is registered once. Only a pointer is static,
    // so nothing here destroys the object a second time at exit.
    static TFakeDesktop* const desktop = [] {
        auto* created = new TFakeDesktop;
        ::testing::AddGlobalTestEnvironment(created); // gtest owns it from here
        return created;
    }();
    return *desktop;
}

void TFakeDesktop::SetUp() {
    // mkdtemp needs the six X at the end and overwrites them in this buffer, so the root is read
    // from it after the call.
    QByteArray pattern = QDir::tempPath().toUtf8() + "/vostral desktop; $(x) 'y'-XXXXXX";
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    RootFolder = QString::fromUtf8(pattern);
    QDir(RootFolder).mkpath(QStringLiteral("config"));
    QDir(RootFolder).mkpath(QStringLiteral("config-dirs"));
    QDir(RootFolder).mkpath(QStringLiteral("data/applications"));
    QDir(RootFolder).mkpath(QStringLiteral("share/applications"));
    QDir(RootFolder).mkpath(QStringLiteral("records"));
    // XDG_DATA_DIRS will name only this share folder; without the link the system's MIME types
    // would be out of reach.
    ASSERT_TRUE(
        QFile::link(QStringLiteral("/usr/share/mime"), RootFolder + QStringLiteral("/share/mime")));

    setenv("XDG_CONFIG_HOME", QFile::encodeName(RootFolder + QStringLiteral("/config")).constData(),
           1);
    setenv("XDG_CONFIG_DIRS",
           QFile::encodeName(RootFolder + QStringLiteral("/config-dirs")).constData(), 1);
    setenv("XDG_DATA_HOME", QFile::encodeName(RootFolder + QStringLiteral("/data")).constData(), 1);
    setenv("XDG_DATA_DIRS", QFile::encodeName(RootFolder + QStringLiteral("/share")).constData(),
           1);
    // With a desktop name set, a lookup may also read lists made for that desktop, such as
    // gnome-mimeapps.list.
    unsetenv("XDG_CURRENT_DESKTOP");
}

void TFakeDesktop::TearDown() {
    QDir(RootFolder).removeRecursively();
}

void TFakeDesktop::SetUserMimeApps(const QString& lines) const {
    WriteFile(QStringLiteral("config/mimeapps.list"), lines);
    QDir records(RecordsFolder(RootFolder));
    for (const QString& name : records.entryList(QDir::Files))
        records.remove(name);
}

QString TFakeDesktop::WriteFile(const QString& relativePath, const QString& text,
                                bool executable) const {
    const QString path = RootFolder + u'/' + relativePath;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(text.toUtf8());
    file.close();
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return path;
}

QString TFakeDesktop::WriteRecordingProgram(const QString& relativePath) const {
    // Only the file name counts, so programs of the same name in different folders would share a
    // record.
    const QString record = RecordsFolder(RootFolder) + u'/' + QFileInfo(relativePath).fileName();
    // The record appears whole, by a rename, so that a reader never sees half of it.
    const QString script = QStringLiteral("#!/bin/sh\n"
                                          "record='%1'\n"
                                          "{ printf '%s\\n' \"$0\"; for a in \"$@\"; do printf "
                                          "'%s\\n' \"$a\"; done; } > \"$record.tmp\"\n"
                                          "mv \"$record.tmp\" \"$record\"\n")
                               .arg(QString(record).replace(u'\'', QStringLiteral("'\\''")));
    return WriteFile(relativePath, script, true);
}

QStringList TFakeDesktop::RecordOf(const QString& programPath) const {
    QFile record(RecordsFolder(RootFolder) + u'/' + QFileInfo(programPath).fileName());
    // The script runs on its own after the launch, so its record is polled for.
    for (int waited = 0; !record.exists() && waited < 5000; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!record.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(record.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

bool TFakeDesktop::NothingStarted() const {
    // A launch that does not happen gives no signal to wait for, hence a fixed pause.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return QDir(RecordsFolder(RootFolder)).isEmpty();
}

} // namespace vostral::test
