// The command line: what each set of arguments asks for, and the built program answering
// --help and --version, refusing an unknown option, and failing without a display, all in a
// few lines of its own.
#include "CommandLine.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace vostral {
namespace {

using TAction = TCommandLine::TAction;

// One set of arguments and the action it must lead to. Name becomes part of the test's name, so it
// has to be unique and made of letters and digits.
struct TArgumentsCase {
    const char* Name;
    std::vector<const char*> Arguments; // after the program's name
    TAction Action;
};

// Names the case in googletest's output, which would otherwise show the raw bytes of the struct.
// It is found through the type's namespace and must stay beside it.
void PrintTo(const TArgumentsCase& c, std::ostream* out) {
    *out << c.Name;
}

class CommandLineTest : public ::testing::TestWithParam<TArgumentsCase> {};

TEST_P(CommandLineTest, AsksForTheAction) {
    // The program's name takes the first place, as in main. No null pointer follows the last
    // argument, so the parser has to go by the count.
    std::vector<const char*> argv{"vostral"};
    argv.insert(argv.end(), GetParam().Arguments.begin(), GetParam().Arguments.end());
    const TCommandLine command = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(command.Action, GetParam().Action);
    // An error text and UsageError go together: a usage error without a text fails, and so does a
    // text with another action.
    EXPECT_EQ(command.Error.empty(), GetParam().Action != TAction::UsageError) << command.Error;
}

// Help wins even over an error before it. A Qt option takes its value from the next argument or
// after an equals sign, but a flag such as -reverse takes none. After the first -- the rest are
// plain arguments, even a second --. A plain argument is accepted when it ends in .vsrp, in
// capitals or not, with something before the ending, and there may be one of them.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineTest,
    ::testing::Values(
        TArgumentsCase{"Nothing", {}, TAction::Play},
        TArgumentsCase{"Help", {"--help"}, TAction::Help},
        TArgumentsCase{"ShortHelp", {"-h"}, TAction::Help},
        TArgumentsCase{"Version", {"--version"}, TAction::Version},
        TArgumentsCase{"HelpAfterAnError", {"--bogus", "--help"}, TAction::Help},
        TArgumentsCase{"UnknownOption", {"--bogus"}, TAction::UsageError},
        TArgumentsCase{"UnknownShortOption", {"-x"}, TAction::UsageError},
        TArgumentsCase{"AFileName", {"game.txt"}, TAction::UsageError},
        TArgumentsCase{"AValueOnAFlag", {"-reverse=1"}, TAction::UsageError},
        TArgumentsCase{"QtPlatform", {"-platform", "offscreen"}, TAction::Play},
        TArgumentsCase{"QtPlatformWithTwoDashes", {"--platform", "xcb"}, TAction::Play},
        TArgumentsCase{"QtStyleAttached", {"-style=Fusion"}, TAction::Play},
        TArgumentsCase{"QtDisplayAndFlag", {"-display", ":1", "-reverse"}, TAction::Play},
        // The value of a Qt option is never taken for an option of the game.
        TArgumentsCase{"QtValueThatLooksLikeAnOption", {"-title", "--version"}, TAction::Play},
        TArgumentsCase{"EndOfOptions", {"--"}, TAction::Play},
        TArgumentsCase{
            "EndOfOptionsAfterQtOptions", {"-platform", "offscreen", "--"}, TAction::Play},
        TArgumentsCase{
            "HelpAfterTheEndOfOptionsIsAnArgument", {"--", "--help"}, TAction::UsageError},
        TArgumentsCase{
            "QtOptionAfterTheEndOfOptionsIsAnArgument", {"--", "-reverse"}, TAction::UsageError},
        TArgumentsCase{"ASecondEndOfOptionsIsAnArgument", {"--", "--"}, TAction::UsageError},
        TArgumentsCase{"AFileNameAfterTheEndOfOptions", {"--", "game.txt"}, TAction::UsageError},
        TArgumentsCase{"AReplay", {"best.vsrp"}, TAction::Play},
        TArgumentsCase{"AReplayInCapitals", {"/tmp/BEST.VSRP"}, TAction::Play},
        TArgumentsCase{"AReplayLikeAnOptionAfterTheEnd", {"--", "-best.vsrp"}, TAction::Play},
        TArgumentsCase{
            "AReplayAmongQtOptions", {"-platform", "offscreen", "a.vsrp"}, TAction::Play},
        TArgumentsCase{"TwoReplays", {"a.vsrp", "b.vsrp"}, TAction::UsageError},
        TArgumentsCase{"OnlyTheEnding", {".vsrp"}, TAction::UsageError},
        TArgumentsCase{"AReplayAndAFile", {"a.vsrp", "game.txt"}, TAction::UsageError}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST(CommandLineReplay, TheReplayIsKeptAsGiven) {
    // The name starts with a dash, so it needs the -- before it; the space and the accented letter
    // must come through unchanged.
    const std::vector<const char*> argv{"vostral", "-platform", "offscreen", "--", "-b é.vsrp"};
    const TCommandLine command = ParseCommandLine(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(command.Action, TAction::Play);
    EXPECT_EQ(command.Replay, "-b é.vsrp");
    const std::vector<const char*> two{"vostral", "a.vsrp", "b.vsrp"};
    // The error quotes the second replay, the one that was too many.
    EXPECT_EQ(ParseCommandLine(static_cast<int>(two.size()), two.data()).Error,
              "only one replay can be watched: 'b.vsrp'");
}

TEST(CommandLineText, VersionIsTheGamesVersion) {
    // The two literals are joined by the compiler, so the version macro must be a string literal.
    EXPECT_EQ(VersionText(), "vostral " VOSTRAL_PROJECT_VERSION);
}

TEST(CommandLineText, HelpNamesTheKeysAndTheSettingsFile) {
    // The path is passed in, so the text can be tested without a real home folder. Below it is
    // looked for with a line break after it: it must end its line.
    const std::string help = HelpText("/home/kei/.config/Kelvane/Vostral.reg");
    for (const char* part :
         {"Usage: vostral", "--version", "Enter", "Esc", "Left, Right", "Z", "X (keypad 8)", "Down",
          "F1", "/home/kei/.config/Kelvane/Vostral.reg\n"})
        EXPECT_NE(help.find(part), std::string::npos) << part;
}

// The built program, started as a player would start it from a terminal.
struct TRun {
    // Until a run fills them in, the status and exit kind are ones that the tests below reject.
    int Status = -1;
    QProcess::ExitStatus Exit = QProcess::CrashExit;
    QString Out;
    QString Err;
};

// googletest builds a new fixture for each test, so every run starts with an empty home folder of
// its own.
class ProgramTest : public ::testing::Test {
protected:
    // A terminal without a display: no X server, no Wayland compositor, Qt's default platform.
    QProcessEnvironment NoDisplay() const {
        // Starts from the real environment, so that settings such as library paths still reach the
        // program, and then takes out what leads to a display.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"})
            environment.remove(QString::fromLatin1(name));
        // With the home and configuration folders moved, the program neither reads nor changes the
        // settings of whoever runs the tests.
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Home.path());
        environment.insert(QStringLiteral("HOME"), Home.path());
        // A Wayland client without WAYLAND_DISPLAY still tries the socket wayland-0 in this
        // folder, so removing the variable is not enough; an empty folder has no socket.
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Home.path());
        return environment;
    }

    // Runs the program to its end; with stopAtLine, a termination signal ends it once it has
    // written a line of its own to standard error (or after 30 s).
    TRun Run(const QStringList& arguments, const QProcessEnvironment& environment,
             bool stopAtLine = false) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QStringLiteral(VOSTRAL_GAME_DIR));
        program.start(QStringLiteral(VOSTRAL_PROGRAM), arguments);
        // Not an ASSERT, which can only be used in functions that return nothing.
        EXPECT_TRUE(program.waitForStarted(10000));
        QByteArray err;
        if (stopAtLine) {
            QElapsedTimer waited;
            waited.start();
            // Ends at the first line of the game's own, after 30 s, or when the program stops by
            // itself. The output is gathered in err, so a prefix split between two reads is still
            // found.
            while (!err.contains("vostral: ") && waited.elapsed() < 30000 &&
                   program.state() == QProcess::Running) {
                // QProcess waits here on standard output, its default read channel; the short
                // timeout is what brings the loop back to look at standard error.
                program.waitForReadyRead(200);
                err += program.readAllStandardError();
            }
            program.terminate();
        }
        if (!program.waitForFinished(30000)) {
            // A program that hangs is killed and waited for, so that it does not outlive the test.
            // The failure is recorded and the output gathered so far is still returned.
            program.kill();
            program.waitForFinished();
            ADD_FAILURE() << "the program did not end";
        }
        // Adds to what the loop has already read, so lines written while the program shuts down
        // are included.
        err += program.readAllStandardError();
        // Filled by position, in the order of TRun's members. The exit code means something only
        // after a normal exit, which is why the tests check Exit as well as Status.
        return {program.exitCode(), program.exitStatus(),
                QString::fromLocal8Bit(program.readAllStandardOutput()),
                QString::fromLocal8Bit(err)};
    }

    QTemporaryDir Home;
};

TEST_F(ProgramTest, VersionAnswersWithoutADisplay) {
    const TRun run = Run({QStringLiteral("--version")}, NoDisplay());
    EXPECT_EQ(run.Exit, QProcess::NormalExit);
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, QStringLiteral("vostral " VOSTRAL_PROJECT_VERSION "\n"));
    // Nothing on standard error: a failed attempt to open a display would have left a line here.
    EXPECT_EQ(run.Err, QString());
}

TEST_F(ProgramTest, HelpAnswersWithoutADisplay) {
    const TRun run = Run({QStringLiteral("--help")}, NoDisplay());
    EXPECT_EQ(run.Exit, QProcess::NormalExit);
    EXPECT_EQ(run.Status, 0);
    EXPECT_TRUE(run.Out.startsWith(QStringLiteral("Usage: vostral"))) << run.Out.toStdString();
    // The path shown is worked out from the environment of the run, so it lies in the test's own
    // folder.
    EXPECT_TRUE(run.Out.contains(Home.filePath(QStringLiteral("Kelvane/Vostral.reg"))))
        << run.Out.toStdString();
    EXPECT_EQ(run.Err, QString());
}

TEST_F(ProgramTest, AnUnknownOptionIsAUsageError) {
    const TRun run = Run({QStringLiteral("--bogus")}, NoDisplay());
    EXPECT_EQ(run.Exit, QProcess::NormalExit);
    // Status 2 stands for a wrong command line, 1 for a display that cannot be opened. The
    // complaint goes to standard error and leaves standard output empty.
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, QString());
    EXPECT_EQ(run.Err, QStringLiteral("vostral: unknown option '--bogus'\n"
                                      "Try 'vostral --help' for more information.\n"));
}

TEST_F(ProgramTest, WithoutADisplayOneLineSaysSo) {
    // Left to itself, Qt aborts when no platform plugin can start, which QProcess would report as
    // a crash.
    const TRun run = Run({}, NoDisplay());
    EXPECT_EQ(run.Exit, QProcess::NormalExit); // no abort, no core dump
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, QString());
    EXPECT_EQ(run.Err, QStringLiteral("vostral: cannot open the display: DISPLAY is not set\n"));
}

TEST_F(ProgramTest, ADisplayThatIsNotThereIsNamed) {
    QProcessEnvironment environment = NoDisplay();
    // A display that is named but has no server takes another path than an unset one: the message
    // gives the failed connection and the name, :97.
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":97"));
    const TRun run = Run({}, environment);
    EXPECT_EQ(run.Exit, QProcess::NormalExit);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err,
              QStringLiteral("vostral: cannot open the display: could not connect to display "
                             "\":97\"\n"));
}

// No sound card here: ALSA's own complaints stay off the terminal, and the game says in one
// line that it plays without sound. A termination signal then ends it the normal way.
TEST_F(ProgramTest, WithoutASoundCardOneLineSaysSo) {
    QProcessEnvironment environment = NoDisplay();
    // The offscreen platform lets the game start without a display, so that the run gets as far as
    // the sound; naming the ALSA driver keeps SDL from settling on another one.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("alsa"));
    // ALSA with a configuration that names no device at all, whatever this machine has.
    const QString noDevices = Home.filePath(QStringLiteral("asound.conf"));
    // Opening the file for writing creates it empty, and the temporary object closes it at the end
    // of the statement.
    QFile(noDevices).open(QIODevice::WriteOnly);
    environment.insert(QStringLiteral("ALSA_CONFIG_PATH"), noDevices);
    // With no arguments the game would go on running, so the run is stopped at its first own line,
    // here the one about the sound.
    const TRun run = Run({}, environment, true);
    EXPECT_EQ(run.Exit, QProcess::NormalExit);
    // A signal left to its default action would show as a crash; status 0 means that the program
    // caught it and closed down in order.
    EXPECT_EQ(run.Status, 0);
    EXPECT_FALSE(run.Err.contains(QStringLiteral("ALSA lib"))) << run.Err.toStdString();
    // Qt's offscreen platform says a word of its own ("does not support ..."); the game's
    // lines are these.
    QStringList own;
    for (const QString& line : run.Err.split(u'\n', Qt::SkipEmptyParts))
        if (line.startsWith(QStringLiteral("vostral: "))) own << line;
    // Exactly one line, and fatal because own[0] is read next. Its start and end are compared
    // separately, leaving the reason in the brackets open.
    ASSERT_EQ(own.size(), 1) << run.Err.toStdString();
    EXPECT_TRUE(own[0].startsWith(QStringLiteral("vostral: no sound device (")))
        << own[0].toStdString();
    EXPECT_TRUE(own[0].endsWith(QStringLiteral("); the game plays without sound")))
        << own[0].toStdString();
}

} // namespace
} // namespace vostral
