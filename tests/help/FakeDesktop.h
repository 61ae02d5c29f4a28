// A freedesktop.org desktop of the test's own in a temporary folder: the XDG variables point
// into it, the MIME database is the system's, and the "programs" are shell scripts that write
// down the arguments they were started with, so a test can see what a launch did.
#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

// Lets the tests' failure messages show texts as texts.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vostral::test {

class TFakeDesktop : public ::testing::Environment {
public:
    // Made once for the whole test program, before anything reads the MIME database.
    static TFakeDesktop& Instance();

    void SetUp() override;
    void TearDown() override;

    // The folder everything lives in; its name holds blanks and shell characters.
    QString Root() const { return RootFolder; }

    // Replaces the user's "mimeapps.list" (in XDG_CONFIG_HOME) with these lines, and clears
    // what earlier launches wrote down.
    void SetUserMimeApps(const QString& lines) const;
    // Writes a file below Root(), making its folders; an executable one is a script.
    QString WriteFile(const QString& relativePath, const QString& text,
                      bool executable = false) const;
    // A script that writes down "$0" and its arguments into its record, one a line.
    QString WriteRecordingProgram(const QString& relativePath) const;

    // What the program at programPath wrote down, waiting up to five seconds for it; empty
    // if it was not started.
    QStringList RecordOf(const QString& programPath) const;
    // Whether any recording program has been started, after giving it a moment.
    bool NothingStarted() const;

private:
    QString RootFolder;
};

} // namespace vostral::test
