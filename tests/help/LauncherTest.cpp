// The document launcher on a desktop of the test's own (see FakeDesktop.h): which program it
// finds for a file, and what it starts, with which arguments.
#include "DocumentLauncher.h"
#include "FakeDesktop.h"
#include "FreedesktopAssociations.h"

#include <QDir>
#include <QUrl>

#include <vector>

namespace vostral {
namespace {

using test::TFakeDesktop;

// Gives the tests a const view; the members that write files or read records are const, so it is
// enough.
const TFakeDesktop& Desktop() {
    return TFakeDesktop::Instance();
}
// Runs before main and so registers the desktop in time for gtest to call its SetUp ahead of the
// first suite. If the first call came from SetUpTestSuite, no folder would exist yet. Only this
// effect matters; the name is not used.
[[maybe_unused]] const TFakeDesktop& Registered = TFakeDesktop::Instance();

// The programs and their entries are written once for the suite. Each test then chooses the
// associations, opens a document and compares what the started script wrote down.
class LauncherTest : public ::testing::Test {
protected:
    // Runs after the desktop's own SetUp, so the root folder is there to write into.
    static void SetUpTestSuite() {
        const TFakeDesktop& desktop = Desktop();
        // The programs lie in folders with blanks, so their entries quote them.
        Browser = desktop.WriteRecordingProgram(QStringLiteral("my programs/browser"));
        Editor = desktop.WriteRecordingProgram(QStringLiteral("bin/editor"));
        // arg() replaces only the numbered marker %1 with the script's path; %u is no marker for
        // it and stays in the entry as a field code.
        desktop.WriteFile(QStringLiteral("data/applications/browser.desktop"),
                          QStringLiteral("[Desktop Entry]\nType=Application\nName=Browser\n"
                                         "Exec=\"%1\" %u\n")
                              .arg(Browser));
        // This entry lies in the system's folder and the browser's in the user's, so the tests
        // need both to be searched.
        desktop.WriteFile(QStringLiteral("share/applications/editor.desktop"),
                          QStringLiteral("[Desktop Entry]\nType=Application\nName=Editor\n"
                                         "Exec=\"%1\" %f\n")
                              .arg(Editor));
        // A command whose program is the document itself, as the registry has for programs.
        desktop.WriteFile(QStringLiteral("share/applications/itself.desktop"),
                          QStringLiteral("[Desktop Entry]\nType=Application\nName=Itself\n"
                                         "Exec=%1\n"));
        // A real file, since a path that leads to none is answered with a message instead of a
        // launch.
        HelpPage = desktop.WriteFile(QStringLiteral("game/Help/index.html"),
                                     QStringLiteral("<html></html>\n"));
    }

    // Relative names are resolved against the current folder, and the test of missing files
    // expects them below Root().
    void SetUp() override { QDir::setCurrent(Desktop().Root()); }

    // Opens the document and keeps the messages the player would see.
    bool Open(const QString& path) {
        // Title and text are joined as "title|text", so one comparison covers both.
        return OpenDocument(path, [this](const QString& text, const QString& title) {
            Messages.push_back(title + u'|' + text);
        });
    }

    // Static because SetUpTestSuite is static and fills them before any test object exists.
    static inline QString Browser, Editor, HelpPage;
    std::vector<QString> Messages;
};

constexpr const char* HtmlAndText = "[Default Applications]\n"
                                    "text/html=browser.desktop\n"
                                    "text/plain=editor.desktop\n";

// The browser's entry asks for a URL (%u): it gets the page's "file://" URL.
TEST_F(LauncherTest, TheHelpPageOpensInTheProgramForHtml) {
    // Has to come before the launch: it also deletes old records, so the one read below cannot
    // stem from an earlier test.
    Desktop().SetUserMimeApps(QString::fromUtf8(HtmlAndText));
    EXPECT_TRUE(Open(HelpPage));
    // The first line of a record is the script's own path, the document follows.
    EXPECT_EQ(
        Desktop().RecordOf(Browser),
        (QStringList{Browser, QString::fromLatin1(QUrl::fromLocalFile(HelpPage).toEncoded())}));
    EXPECT_TRUE(Messages.empty());
}

// As a browser from Flatpak or Snap is started: another program first, the browser and its
// options after it.
TEST_F(LauncherTest, TheCommandKeepsItsOwnArguments) {
    // Only %1 is filled in here. The entry then says env, a variable, the quoted browser, an
    // option and %f.
    Desktop().WriteFile(QStringLiteral("data/applications/wrapped.desktop"),
                        QStringLiteral("[Desktop Entry]\nType=Application\nName=Wrapped\n"
                                       "Exec=env VOSTRAL_WRAPPED=1 \"%1\" --new-window %f\n")
                            .arg(Browser));
    Desktop().SetUserMimeApps(
        QStringLiteral("[Default Applications]\ntext/html=wrapped.desktop\n"));
    EXPECT_TRUE(Open(HelpPage));
    // env replaces itself with the browser, so the record begins with the browser's path and not
    // with env.
    EXPECT_EQ(Desktop().RecordOf(Browser), (QStringList{Browser, "--new-window", HelpPage}));
}

// The page is HTML, but the lookup finds nothing for that type and goes on to the program for
// plain text. This needs a desktop on which no installed entry declares text/html.
TEST_F(LauncherTest, WithoutAProgramForHtmlTheTextProgramOpensThePage) {
    Desktop().SetUserMimeApps(
        QStringLiteral("[Default Applications]\ntext/plain=editor.desktop\n"));
    EXPECT_TRUE(Open(HelpPage));
    EXPECT_EQ(Desktop().RecordOf(Editor), (QStringList{Editor, HelpPage}));
}

TEST_F(LauncherTest, ANameWithoutExtensionOpensAsText) {
    Desktop().SetUserMimeApps(QString::fromUtf8(HtmlAndText));
    // The dot is in the folder's name only. An extension searched for in the whole path would be
    // ".d/README" and not lead to the editor.
    const QString readme =
        Desktop().WriteFile(QStringLiteral("docs.d/README"), QStringLiteral("read me\n"));
    EXPECT_TRUE(Open(readme));
    EXPECT_EQ(Desktop().RecordOf(Editor), (QStringList{Editor, readme}));
}

TEST_F(LauncherTest, AnHttpAddressIsPassedOnWithoutLookingForAFile) {
    Desktop().SetUserMimeApps(QString::fromUtf8(HtmlAndText));
    // The "&" and "$(id)" would be changed or carried out by a shell; the record must hold them as
    // written.
    const QString address = QStringLiteral("http://vostral.example/help?page=1&x=$(id)");
    EXPECT_TRUE(Open(address));
    EXPECT_EQ(Desktop().RecordOf(Browser), (QStringList{Browser, address}));
    EXPECT_TRUE(Messages.empty());
}

// Only "http://" in small letters is an address; anything else is a file name, and there is
// no such file.
TEST_F(LauncherTest, OtherSpellingsAndSchemesAreMissingFiles) {
    Desktop().SetUserMimeApps(QString::fromUtf8(HtmlAndText));
    for (const QString& address : {QStringLiteral("HTTP://vostral.example/help.html"),
                                   QStringLiteral("https://vostral.example/help.html"),
                                   QStringLiteral("game/Help/missing.html")}) {
        // The messages pile up within one test, so each round starts with none.
        Messages.clear();
        EXPECT_FALSE(Open(address));
        // cleanPath also joins double slashes, so the two after "HTTP:" or "https:" are one in the
        // message.
        const QString full = QDir::cleanPath(Desktop().Root() + u'/' + address);
        EXPECT_EQ(Messages, (std::vector<QString>{QStringLiteral("Not Found|") + full +
                                                  QStringLiteral("\nファイルが見つかりません。")}));
    }
    // Checked once after the loop, for all three names together.
    EXPECT_TRUE(Desktop().NothingStarted());
}

TEST_F(LauncherTest, AnEmptyPathDoesNothing) {
    Desktop().SetUserMimeApps(QString::fromUtf8(HtmlAndText));
    // Unlike a missing file, an empty path fails without a message.
    EXPECT_FALSE(Open(QString()));
    EXPECT_TRUE(Messages.empty());
    EXPECT_TRUE(Desktop().NothingStarted());
}

TEST_F(LauncherTest, ACommandOfPercentOneStartsTheDocumentItself) {
    // The tool's ".sh" ending gives it the shell script type, and that leads to the entry whose
    // whole command is %1.
    Desktop().SetUserMimeApps(
        QStringLiteral("[Default Applications]\napplication/x-shellscript=itself.desktop\n"));
    const QString tool = Desktop().WriteRecordingProgram(QStringLiteral("game/tool.sh"));
    EXPECT_TRUE(Open(tool));
    // The record has one line: the tool is the program and does not receive itself as an argument
    // as well.
    EXPECT_EQ(Desktop().RecordOf(tool), (QStringList{tool}));
}

TEST_F(LauncherTest, AMissingDesktopEntryCountsAsNoProgram) {
    // uninstalled.desktop is named but never written, so the HTML type counts as having no program
    // and the text type is tried next.
    Desktop().SetUserMimeApps(QStringLiteral("[Default Applications]\n"
                                             "text/html=uninstalled.desktop\n"
                                             "text/plain=editor.desktop\n"));
    EXPECT_TRUE(Open(HelpPage));
    EXPECT_EQ(Desktop().RecordOf(Editor), (QStringList{Editor, HelpPage}));
}

TEST_F(LauncherTest, WithNoProgramAtAllNothingStartsAndNothingIsSaid) {
    Desktop().SetUserMimeApps(QStringLiteral("[Default Applications]\n"
                                             "text/html=uninstalled.desktop\n"));
    // The only sign of the failure is the return value; the message is kept for files that do not
    // exist.
    EXPECT_FALSE(Open(HelpPage));
    EXPECT_TRUE(Messages.empty());
    EXPECT_TRUE(Desktop().NothingStarted());
}

// Which desktop entry's command the lookup finds for an extension.
struct TLookupCase {
    const char* Name;
    // The whole content of the user's mimeapps.list for this case.
    const char* UserMimeApps;
    // Handed to the lookup as it stands, with its dot, unless the case is about a missing one.
    const char* Extension;
    const char* Entry; // the entry whose command is found, or "" for none
};

// Tests the lookup alone: it compares the command text that is found and starts nothing.
class LookupTest : public LauncherTest, public ::testing::WithParamInterface<TLookupCase> {
protected:
    // These files stay until the desktop is torn down. viewer.desktop declares text/html, so the
    // LauncherTest cases without a program for HTML need to run before this suite.
    static void SetUpTestSuite() {
        // This function hides the base class's one, which gtest then does not call by itself;
        // without this line Browser and Editor could be unset.
        LauncherTest::SetUpTestSuite();
        const TFakeDesktop& desktop = Desktop();
        // The file's base name serves as the program, so viewer.desktop gets "Exec=viewer %f". No
        // such programs are made, as only the command is looked up.
        const auto entry = [&](const char* file, const char* extra) {
            desktop.WriteFile(
                QString::fromUtf8(file),
                QStringLiteral("[Desktop Entry]\nType=Application\nName=x\n"
                               "Exec=%1 %f\n%2")
                    .arg(QFileInfo(QString::fromUtf8(file)).baseName(), QString::fromUtf8(extra)));
        };
        entry("share/applications/viewer.desktop", "MimeType=text/html;\n");
        entry("share/applications/console.desktop", "Terminal=true\n");
        entry("share/applications/gone.desktop", "Hidden=true\n");
        // TryExec names a program that must be present for the entry to count.
        entry("share/applications/missing.desktop", "TryExec=no-such-program-anywhere\n");
        // The user's own entry of the same name hides the system's.
        entry("share/applications/shadowed.desktop", "");
        entry("data/applications/shadowed.desktop", "NoDisplay=true\nHidden=true\n");
        // The cache offers viewer for HTML whenever the user's choice is unusable, which is why
        // several cases below end at viewer.
        desktop.WriteFile(QStringLiteral("share/applications/mimeinfo.cache"),
                          QStringLiteral("[MIME Cache]\ntext/html=viewer.desktop;\n"));
        // The system's own default for plain text, used when the user's list names none.
        desktop.WriteFile(QStringLiteral("share/applications/mimeapps.list"),
                          QStringLiteral("[Default Applications]\ntext/plain=viewer.desktop\n"));
    }
};

TEST_P(LookupTest, FindsTheCommand) {
    Desktop().SetUserMimeApps(QString::fromUtf8(GetParam().UserMimeApps));
    // The command comes back raw, with its quotes and field codes, before any document is put in.
    const QString command = GetOpenCommand(QString::fromUtf8(GetParam().Extension));
    const QString entry = QString::fromUtf8(GetParam().Entry);
    // The recording programs appear by their full quoted path, the entries made by this suite by
    // their bare name.
    QString expected;
    if (entry == QStringLiteral("browser"))
        expected = QStringLiteral("\"%1\" %u").arg(Browser);
    else if (entry == QStringLiteral("editor"))
        expected = QStringLiteral("\"%1\" %f").arg(Editor);
    else if (!entry.isEmpty())
        expected = entry + QStringLiteral(" %f");
    EXPECT_EQ(command, expected);
}

// An unusable choice is skipped, not treated as the end of the search: console.desktop wants a
// terminal, so the lookup goes on and finds viewer. In a list, uninstalled.desktop is passed over
// for editor.desktop behind it. Removing viewer for HTML rules out the cache's offer too and
// leaves nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, LookupTest,
    ::testing::Values(
        TLookupCase{"TheUsersDefault", "[Default Applications]\ntext/html=browser.desktop\n",
                    ".html", "browser"},
        TLookupCase{"CapitalsInTheExtension", "[Default Applications]\ntext/html=browser.desktop\n",
                    ".HTML", "browser"},
        TLookupCase{"TheFirstInstalledOfAList",
                    "[Default Applications]\ntext/html=uninstalled.desktop;editor.desktop;\n",
                    ".htm", "editor"},
        TLookupCase{"TheUserBeforeTheSystem", "[Default Applications]\ntext/plain=editor.desktop\n",
                    ".txt", "editor"},
        TLookupCase{"TheSystemsDefault", "", ".txt", "viewer"},
        TLookupCase{"AnAddedAssociation", "[Added Associations]\ntext/html=editor.desktop;\n",
                    ".html", "editor"},
        TLookupCase{"AnApplicationThatDeclaresTheType", "", ".html", "viewer"},
        TLookupCase{"NotARemovedOne", "[Removed Associations]\ntext/html=viewer.desktop;\n",
                    ".html", ""},
        TLookupCase{"NotOneForATerminal", "[Default Applications]\ntext/html=console.desktop\n",
                    ".html", "viewer"},
        TLookupCase{"NotAHiddenOne", "[Default Applications]\ntext/html=gone.desktop\n", ".html",
                    "viewer"},
        TLookupCase{"NotOneWhoseProgramIsMissing",
                    "[Default Applications]\ntext/html=missing.desktop\n", ".html", "viewer"},
        TLookupCase{"NotOneHiddenByTheUser", "[Default Applications]\ntext/html=shadowed.desktop\n",
                    ".html", "viewer"},
        TLookupCase{"NoneForAnUnknownExtension",
                    "[Default Applications]\ntext/html=browser.desktop\n", ".no-such-extension",
                    ""},
        TLookupCase{"NoneWithoutADot", "[Default Applications]\ntext/html=browser.desktop\n",
                    "html", ""}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// Shared by the two suites below, which both turn one text into another.
struct TTextCase {
    const char* Input;
    const char* Expected;
};

class FirstTokenTest : public ::testing::TestWithParam<TTextCase> {};

TEST_P(FirstTokenTest, IsTheProgram) {
    EXPECT_EQ(FirstToken(QString::fromUtf8(GetParam().Input)),
              QString::fromUtf8(GetParam().Expected));
}

// Blanks and control characters before the program are skipped, and outside quotes a comma ends it
// just as a blank does. Inside quotes a doubled quote stands for one, so "say ""hi""" gives say
// "hi", and a missing closing quote takes the rest of the text.
INSTANTIATE_TEST_SUITE_P(
    Commands, FirstTokenTest,
    ::testing::Values(TTextCase{"\"/opt/My Browser/run\" \"%1\"", "/opt/My Browser/run"},
                      TTextCase{"  \t\x01/usr/bin/editor %f", "/usr/bin/editor"},
                      TTextCase{"viewer,--new-window %1", "viewer"},
                      TTextCase{"\"say \"\"hi\"\"\" x", "say \"hi\""},
                      TTextCase{"\"unterminated quote", "unterminated quote"},
                      TTextCase{"%1", "%1"}, TTextCase{"   ", ""}, TTextCase{"", ""}));

class PathExtensionTest : public ::testing::TestWithParam<TTextCase> {};

TEST_P(PathExtensionTest, IsTakenFromTheFileName) {
    EXPECT_EQ(PathExtension(QString::fromUtf8(GetParam().Input)),
              QString::fromUtf8(GetParam().Expected));
}

// The extension starts at the last dot of the file name and includes it: archive.tar.gz gives .gz.
// A dot in a folder's name does not count, a leading dot makes the whole of .profile the
// extension, and a dot at the end is an extension by itself.
INSTANTIATE_TEST_SUITE_P(Paths, PathExtensionTest,
                         ::testing::Values(TTextCase{"/game/Help/index.html", ".html"},
                                           TTextCase{"archive.tar.gz", ".gz"},
                                           TTextCase{"/game.d/README", ""},
                                           TTextCase{"/home/player/.profile", ".profile"},
                                           TTextCase{"trailing.", "."}, TTextCase{"", ""}));

} // namespace
} // namespace vostral
