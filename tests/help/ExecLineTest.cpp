// The argument lists that desktop entries' commands give for the help page.
#include "ExecLine.h"
#include "FakeDesktop.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vostral {
namespace {

// One file in its two spellings: cases with %f or without a field code expect the path, cases with
// %u or %U the URL.
const QString Page = QStringLiteral("/usr/lib/games/vostral/Help/index.html");
const QString PageUrl = QStringLiteral("file:///usr/lib/games/vostral/Help/index.html");

// One row of the table below. Name becomes part of the test's name, so it must be unique and made
// of letters and digits. A row gives Document only when it opens something other than Page.
struct TExecCase {
    const char* Name;
    const char* Exec;
    QStringList Expected;
    QString Document = Page;
};

// gtest finds this by the argument's type and prints the case's name instead of the bytes of the
// struct.
void PrintTo(const TExecCase& c, std::ostream* out) {
    *out << c.Name;
}

class ExecLineTest : public ::testing::TestWithParam<TExecCase> {};

TEST_P(ExecLineTest, GivesTheArguments) {
    // The values after the command are what the field codes draw on: the icon for %i, the name for
    // %c and the entry's own path for %k.
    const TOpenCommand application{QString::fromUtf8(GetParam().Exec),
                                   QStringLiteral("web-browser"), QStringLiteral("Web Browser"),
                                   QStringLiteral("/usr/share/applications/browser.desktop")};
    // Whole lists are compared, so a wrong split, a leftover field code or an argument too many
    // fails the case.
    EXPECT_EQ(ExecArguments(application, GetParam().Document), GetParam().Expected);
}

// The blank stays inside one argument for %f and becomes %20 for %u.
const QString Spaced = QStringLiteral("/home/kei/My Games/Help/index.html");

// A command without a field code gets the page at its end, and "prog %%" counts as one: it gives
// "prog", "%" and the page. An argument that is only a dropped code vanishes, so "prog %d %D %f"
// keeps two arguments. "%m %v" leaves no program at all, and then the list is empty instead of
// holding the page alone. No shell takes part: "'$(touch x)'" is split at its blank, and the
// single quotes stay in the text.
INSTANTIATE_TEST_SUITE_P(
    Lines, ExecLineTest,
    ::testing::Values(
        TExecCase{"Plain", "firefox %u", {"firefox", PageUrl}},
        TExecCase{"PlainWithPath", "/usr/bin/editor %f", {"/usr/bin/editor", Page}},
        TExecCase{"QuotedWithSpaces",
                  "\"/opt/My Browser/run\" --new-window %U",
                  {"/opt/My Browser/run", "--new-window", PageUrl}},
        TExecCase{"EscapesInsideQuotes",
                  R"("/opt/a \"b\" \$HOME \`x\` \\ c" %f)",
                  {R"(/opt/a "b" $HOME `x` \ c)", Page}},
        TExecCase{"QuotedEmptyArgumentStays", "prog \"\" %f", {"prog", "", Page}},
        TExecCase{"Flatpak",
                  "/usr/bin/flatpak run --branch=stable --arch=x86_64 --command=chromium "
                  "--file-forwarding org.chromium.Chromium @@u %U @@",
                  {"/usr/bin/flatpak", "run", "--branch=stable", "--arch=x86_64",
                   "--command=chromium", "--file-forwarding", "org.chromium.Chromium", "@@u",
                   PageUrl, "@@"}},
        TExecCase{"Env", "env VAR=x prog %f", {"env", "VAR=x", "prog", Page}},
        TExecCase{"Snap",
                  "env BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/"
                  "firefox_firefox.desktop /snap/bin/firefox %u",
                  {"env",
                   "BAMF_DESKTOP_FILE_HINT=/var/lib/snapd/desktop/applications/"
                   "firefox_firefox.desktop",
                   "/snap/bin/firefox", PageUrl}},
        TExecCase{"NoFieldCodeAppendsThePage", "mousepad", {"mousepad", Page}},
        TExecCase{
            "NoFieldCodeKeepsTheArguments", "gedit --new-window", {"gedit", "--new-window", Page}},
        TExecCase{
            "DoublePercentIsAPercentSign", "prog --zoom=100%% %f", {"prog", "--zoom=100%", Page}},
        TExecCase{"DoublePercentAloneIsNotAFieldCode", "prog %%", {"prog", "%", Page}},
        TExecCase{"IconNameAndEntry",
                  "prog %i --title=%c --from %k %f",
                  {"prog", "--icon", "web-browser", "--title=Web Browser", "--from",
                   "/usr/share/applications/browser.desktop", Page}},
        TExecCase{"OtherFieldCodesAreDropped", "prog %d %D %n %N %v %m %f", {"prog", Page}},
        TExecCase{"FieldCodeInsideAnArgument", "prog --file=%f", {"prog", "--file=" + Page}},
        TExecCase{"PathWithSpacesIsOneArgument", "prog %f", {"prog", Spaced}, Spaced},
        TExecCase{"UrlOfAPathWithSpacesIsEncoded",
                  "prog %u",
                  {"prog", "file:///home/kei/My%20Games/Help/index.html"},
                  Spaced},
        TExecCase{"ShellCharactersStayLiteral",
                  "prog '$(touch x)' ; rm %f",
                  {"prog", "'$(touch", "x)'", ";", "rm", Page}},
        TExecCase{"AnAddressIsPassedAsItIs",
                  "prog %f",
                  {"prog", "http://vostral.example/help"},
                  "http://vostral.example/help"},
        TExecCase{"TheDocumentItself", "%1", {Page}}, TExecCase{"NoProgram", "   ", {}},
        TExecCase{"OnlyDroppedCodes", "%m %v", {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

} // namespace
} // namespace vostral
