// vostral-help-pictures on a piece sheet made by the test: each tile carries a square whose
// colour says which type and facing it is, so the pictures show which tiles went where.
#include "Diagrams.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <string>

namespace vostral::help {
namespace {

// Runs the picture tool as a separate process on sheets painted in a temporary folder, then reads
// single pixels of the PNG files it wrote. The fixture paints both sheets before each test, Run
// starts the tool and keeps its error text, and Picture loads a result, so a test has to call Run
// before Picture. One test skips the process and calls MoveDiagram directly, because it needs a
// move table of its own. The page tests use the same fixture to compare the help pages with the
// files drawn.
constexpr QRgb SheetBackground = 0xFFFF00FF;

// Red tells the type and green the facing, so one pixel identifies a tile. A rook facing left,
// type 5 and facing 1, is (55, 70, 200). The steps of 10 and 60 keep the values distinct and below
// 256, and qRgb sets full alpha, so a mark also compares equal to an opaque pixel.
QRgb TileMark(int type, int facing) {
    return qRgb(10 * type + 5, 60 * facing + 10, 200);
}

// Differs from TileMark in blue alone, so a picture cut from the wrong sheet fails even when its
// type and facing are right.
QRgb MarkedTileMark(int type, int facing) {
    return qRgb(10 * type + 5, 60 * facing + 10, 120);
}

class HelpPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a folder
        // or sheet that could not be made.
        ASSERT_TRUE(Folder.isValid());
        // Types run across and facings run down, one tile for each pair. A tool that swapped the
        // two would cut tiles with the wrong red and green.
        QImage sheet(TPieceSheet::Types * TPieceSheet::Tile,
                     TPieceSheet::Facings * TPieceSheet::Tile, QImage::Format_RGB32);
        sheet.fill(SheetBackground);
        // Each square covers pixels 8 to 23 of its 32-pixel tile and leaves a margin of background
        // on all four sides. The tests rely on both: the centre of a tile is its mark and its
        // corner is background. BMP keeps the colours exact, which the equality checks need.
        for (int type = 0; type < TPieceSheet::Types; ++type)
            for (int facing = 0; facing < TPieceSheet::Facings; ++facing)
                for (int y = 8; y < 24; ++y)
                    for (int x = 8; x < 24; ++x)
                        sheet.setPixel(type * 32 + x, facing * 32 + y, TileMark(type, facing));
        SheetPath = Folder.filePath(QStringLiteral("Shogi.bmp"));
        ASSERT_TRUE(sheet.save(SheetPath, "BMP"));
        // The move-mark sheet: the same squares in the colours of another blue.
        for (int type = 0; type < TPieceSheet::Types; ++type)
            for (int facing = 0; facing < TPieceSheet::Facings; ++facing)
                for (int y = 8; y < 24; ++y)
                    for (int x = 8; x < 24; ++x)
                        sheet.setPixel(type * 32 + x, facing * 32 + y,
                                       MarkedTileMark(type, facing));
        MarkedSheetPath = Folder.filePath(QStringLiteral("ShogiMoves.bmp"));
        ASSERT_TRUE(sheet.save(MarkedSheetPath, "BMP"));
        // Nothing in the fixture creates these nested folders, so the tool has to make them itself
        // before it can write.
        Output = Folder.filePath(QStringLiteral("Help/images"));
    }

    // Runs the tool; its exit status, with what it said in Said.
    int Run(const QString& sheet) { return Run({sheet, Output, MarkedSheetPath}); }
    // Taking the whole argument list lets a test leave out the move-mark sheet or name one that
    // does not exist. The wait is limited to 30 seconds; running over it is recorded as a failure,
    // but the function still goes on to return an exit code. Said holds the error text of the
    // latest run only.
    int Run(const QStringList& arguments) {
        QProcess tool;
        tool.start(QStringLiteral(VOSTRAL_HELP_PICTURES), arguments);
        EXPECT_TRUE(tool.waitForFinished(30000));
        Said = QString::fromLocal8Bit(tool.readAllStandardError());
        return tool.exitCode();
    }

    // A file that is missing or cannot be read gives a null image of size 0 x 0, which is why the
    // tests that loop over pictures assert the size before they read a pixel.
    QImage Picture(const QString& name) const { return QImage(QDir(Output).filePath(name)); }

    // The folder is deleted with the fixture, and each test gets a new one, so a picture found in
    // Output was drawn by that test's own run. The checks that a file does not exist depend on
    // this.
    QTemporaryDir Folder;
    QString SheetPath, MarkedSheetPath, Output, Said;
};

TEST_F(HelpPicturesTest, CutsEveryPieceFacingUpTwiceItsSizeOnATransparentGround) {
    ASSERT_EQ(Run(SheetPath), 0) << Said.toStdString();
    for (int type = 0; type < TPieceSheet::Types; ++type) {
        // The number is padded to two digits, so type 7 is read from piece-07.png.
        const QImage piece =
            Picture(QStringLiteral("piece-%1.png").arg(type, 2, 10, QLatin1Char('0')));
        ASSERT_EQ(piece.size(), QSize(64, 64)) << type;
        EXPECT_EQ(piece.pixel(32, 32), TileMark(type, 0)) << type;
        EXPECT_EQ(piece.pixel(16, 16), TileMark(type, 0)) << "the mark, twice its size";
        // Doubling moves the square from 8 to 23 onto 16 to 47. Pixel 16 is therefore its first
        // and pixel 15 still background, which must come out transparent. An offset of one pixel
        // or a smoothed edge would fail one of the two checks.
        EXPECT_EQ(qAlpha(piece.pixel(15, 15)), 0) << type;
        EXPECT_EQ(qAlpha(piece.pixel(0, 0)), 0) << type;
    }
    // The order is that of the sheet's rows, since the index is also the facing given to TileMark.
    const std::array<const char*, 4> facings{"up", "left", "down", "right"};
    for (int facing = 0; facing < 4; ++facing)
        EXPECT_EQ(Picture(QStringLiteral("facing-%1.png").arg(QString::fromLatin1(facings[facing])))
                      .pixel(32, 32),
                  TileMark(7, facing))
            << "a pawn facing " << facings[facing];
}

// The cells each piece captures on, drawn facing up with the piece (P) in the middle: X one
// cell, S a cell on a slide that goes on.
struct TMoveCase {
    int Type;
    // Rows run from the top and a dot is a cell the piece does not reach. Two cells on each side
    // of the middle are enough to tell a step from a slide: the lance marks both cells ahead, the
    // pawn only the nearer one.
    std::array<const char*, 5> Rows;
};

// Names the case in test listings by its type alone.
[[maybe_unused]] void PrintTo(const TMoveCase& moveCase, std::ostream* out) {
    *out << "type " << moveCase.Type;
}

// Takes the sheets and Run from the fixture and the case from the parameter, so each piece is a
// test of its own with its own run of the tool.
class MoveDiagramTest : public HelpPicturesTest, public ::testing::WithParamInterface<TMoveCase> {};

TEST_P(MoveDiagramTest, MarksTheCellsThePieceCapturesOn) {
    ASSERT_EQ(Run(SheetPath), 0) << Said.toStdString();
    const int type = GetParam().Type;
    const QImage image = Picture(QStringLiteral("moves-%1.png").arg(type, 2, 10, QLatin1Char('0')));
    ASSERT_EQ(image.size(), QSize(5 * diagram::Cell + 1, 5 * diagram::Cell + 1));
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 5; ++x) {
            const char expected = GetParam().Rows[static_cast<std::size_t>(y)][x];
            // A point of the cell that no arrow crosses.
            const QRgb seen = image.pixel(x * diagram::Cell + 16, y * diagram::Cell + 4);
            // The middle cell, P, falls to the last branch, so the piece's own cell must keep the
            // plain board colour.
            const QRgb wanted = expected == 'X'   ? diagram::Reached
                                : expected == 'S' ? diagram::SlideReached
                                                  : diagram::Board;
            EXPECT_EQ(seen, wanted) << "cell " << x << "," << y;
        }
    }
    EXPECT_EQ(image.pixel(2 * diagram::Cell + 36, 2 * diagram::Cell + 36), TileMark(type, 0));
}

// Types 1, 8 and 11 share one pattern. The listing names come from the type number, as in Type7,
// because a test name may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Pieces, MoveDiagramTest,
    ::testing::Values(TMoveCase{0, {".....", ".XXX.", ".XPX.", ".XXX.", "....."}},  // king
                      TMoveCase{1, {".....", ".XXX.", ".XPX.", "..X..", "....."}},  // gold
                      TMoveCase{2, {".....", ".XXX.", "..P..", ".X.X.", "....."}},  // silver
                      TMoveCase{3, {".X.X.", ".....", "..P..", ".....", "....."}},  // knight
                      TMoveCase{4, {"..S..", "..S..", "..P..", ".....", "....."}},  // lance
                      TMoveCase{5, {"..S..", "..S..", "SSPSS", "..S..", "..S.."}},  // rook
                      TMoveCase{6, {"S...S", ".S.S.", "..P..", ".S.S.", "S...S"}},  // bishop
                      TMoveCase{7, {".....", "..X..", "..P..", ".....", "....."}},  // pawn
                      TMoveCase{8, {".....", ".XXX.", ".XPX.", "..X..", "....."}},  // promoted
                      TMoveCase{9, {"..S..", ".XSX.", "SSPSS", ".XSX.", "..S.."}},  // dragon
                      TMoveCase{10, {"S...S", ".SXS.", ".XPX.", ".SXS.", "S...S"}}, // horse
                      TMoveCase{11, {".....", ".XXX.", ".XPX.", "..X..", "....."}}  // tokin
                      ),
    [](const auto& testInfo) { return "Type" + std::to_string(testInfo.param.Type); });

// The pictures come from the move table they are given: a pawn that slid forward would be
// drawn sliding, and one that could also step back would show that cell.
TEST_F(HelpPicturesTest, AMoveDiagramFollowsTheTableItIsDrawnFrom) {
    const TPieceSheet sheet(SheetPath);
    // A copy, so the edits below leave ShogiMoves as it is for the comparison picture.
    TMoveTable moves = ShogiMoves;
    // Has to be a reference: with a plain auto the two changes would go into a temporary row and
    // both pictures would come out alike.
    auto& pawn = moves[static_cast<std::size_t>(ptPawn)];
    pawn[static_cast<std::size_t>(Forward)] = rSlide;
    pawn[6] = rStep; // back
    const QImage changed = MoveDiagram(sheet, moves, ptPawn);
    const QImage shown = MoveDiagram(sheet, ShogiMoves, ptPawn);
    constexpr int Cell = diagram::Cell;
    // Reads the same point of a cell as the test of all the pieces, clear of the arrows. Cell 2,1
    // is straight ahead of the piece, 2,0 one further and 2,3 behind it.
    const auto cell = [](const QImage& image, int x, int y) {
        return image.pixel(x * Cell + 16, y * Cell + 4);
    };
    EXPECT_EQ(cell(shown, 2, 0), diagram::Board) << "the game's pawn reaches one cell";
    EXPECT_EQ(cell(shown, 2, 1), diagram::Reached);
    EXPECT_EQ(cell(shown, 2, 3), diagram::Board);
    EXPECT_EQ(cell(changed, 2, 0), diagram::SlideReached) << "the changed pawn slides";
    EXPECT_EQ(cell(changed, 2, 1), diagram::SlideReached);
    EXPECT_EQ(cell(changed, 2, 3), diagram::Reached) << "and steps back";
}

TEST_F(HelpPicturesTest, TheCaptureShowsTheGamesColoursAndThePiecesFacing) {
    ASSERT_EQ(Run(SheetPath), 0) << Said.toStdString();
    const QImage image = Picture(QStringLiteral("capture.png"));
    constexpr int Cell = diagram::Cell;
    EXPECT_EQ(image.pixel(16, Cell + 4), diagram::Taken) << "the pawn's cell";
    EXPECT_EQ(image.pixel(3 * Cell + 16, Cell + 4), diagram::Taker) << "the rook's cell";
    // The two pieces stand in one row and face each other, the pawn in column 0 looking right and
    // the rook in column 3 looking left. Ground colours are read near a cell's top edge and pieces
    // at its centre, where the mark covers the ground.
    EXPECT_EQ(image.pixel(Cell / 2, Cell + Cell / 2), TileMark(7, 3)) << "a pawn facing right";
    EXPECT_EQ(image.pixel(3 * Cell + Cell / 2, Cell + Cell / 2), TileMark(5, 1))
        << "a rook facing left";
    EXPECT_EQ(image.pixel(Cell / 2, Cell / 2), TileMark(12, 0)) << "an obstruction piece above";
}

TEST_F(HelpPicturesTest, TheZoneIsTheTopThreeRows) {
    ASSERT_EQ(Run(SheetPath), 0) << Said.toStdString();
    const QImage image = Picture(QStringLiteral("zone.png"));
    // This board has a cell size of its own, separate from diagram::Cell, which makes the picture
    // 361 pixels each way.
    constexpr int Cell = 40;
    ASSERT_EQ(image.size(), QSize(9 * Cell + 1, 9 * Cell + 1));
    // Column 8 is read because the two pieces checked below stand in columns 4 and 2, so the
    // ground colour is not covered by them.
    for (int row = 0; row < 9; ++row)
        EXPECT_EQ(image.pixel(8 * Cell + 16, row * Cell + 6),
                  row < 3 ? diagram::Zone : diagram::Board)
            << "row " << row;
    EXPECT_EQ(image.pixel(4 * Cell + 20, 6 * Cell + 20), TileMark(7, 0)) << "a pawn below the zone";
    EXPECT_EQ(image.pixel(2 * Cell + 20, 1 * Cell + 20), TileMark(11, 0)) << "a tokin in it";
}

// The help page shows both piece sets: each piece of the move-mark sheet, facing up.
TEST_F(HelpPicturesTest, CutsEveryPieceOfTheMoveMarkSheetBesideTheKanji) {
    ASSERT_EQ(Run(SheetPath), 0) << Said.toStdString();
    for (int type = 0; type < TPieceSheet::Types; ++type) {
        const QImage marked =
            Picture(QStringLiteral("marks-%1.png").arg(type, 2, 10, QLatin1Char('0')));
        ASSERT_EQ(marked.size(), QSize(64, 64)) << type;
        // The blue of 120 proves the tile came from the second sheet; one cut from the kanji sheet
        // would show 200.
        EXPECT_EQ(marked.pixel(32, 32), MarkedTileMark(type, 0)) << type;
        EXPECT_EQ(qAlpha(marked.pixel(0, 0)), 0) << type;
    }
}

// Without the move-mark sheet the kanji pictures are drawn alone, as before.
TEST_F(HelpPicturesTest, TheMoveMarkSheetIsOptional) {
    // With only two arguments the run must still succeed, and leave out the marks files rather
    // than fill them from the kanji sheet.
    ASSERT_EQ(Run(QStringList{SheetPath, Output}), 0) << Said.toStdString();
    EXPECT_TRUE(QFile::exists(QDir(Output).filePath(QStringLiteral("piece-00.png"))));
    EXPECT_FALSE(QFile::exists(QDir(Output).filePath(QStringLiteral("marks-00.png"))));
}

TEST_F(HelpPicturesTest, AMissingMoveMarkSheetIsNamed) {
    const QString missing = Folder.filePath(QStringLiteral("NoMarks.bmp"));
    // A sheet that is named but absent is an error, unlike one left out: the exit status is 1 and
    // the message carries the path.
    EXPECT_EQ(Run(QStringList{SheetPath, Output, missing}), 1);
    EXPECT_TRUE(Said.contains(missing)) << Said.toStdString();
}

// Each language's help page, whole: in its language, linking to the other, with every
// picture it shows drawn by the tool.
struct THelpPageCase {
    const char* Page;
    const char* Language;
    const char* Other;
};

[[maybe_unused]] void PrintTo(const THelpPageCase& pageCase, std::ostream* out) {
    *out << pageCase.Page;
}

class HelpPageTest : public HelpPicturesTest, public ::testing::WithParamInterface<THelpPageCase> {
protected:
    QString Html() const {
        // The pages are read from the folder given at build time, not from Output. If one cannot
        // be opened the failure is recorded and the text is empty, so the checks for expected
        // content fail as well.
        QFile page(QStringLiteral(VOSTRAL_HELP_PAGES "/") + QString::fromLatin1(GetParam().Page));
        EXPECT_TRUE(page.open(QIODevice::ReadOnly)) << GetParam().Page;
        return QString::fromUtf8(page.readAll());
    }
};

TEST_P(HelpPageTest, EveryPictureThePageShowsIsDrawn) {
    ASSERT_EQ(Run(SheetPath), 0) << Said.toStdString();
    const QString html = Html();
    int shown = 0;
    // Captures the file name after images/ in each src attribute, which is then looked up in the
    // tool's output folder.
    for (const auto& match :
         QRegularExpression(QStringLiteral("src=\"images/([^\"]+)\"")).globalMatch(html)) {
        ++shown;
        EXPECT_TRUE(QFile::exists(QDir(Output).filePath(match.captured(1))))
            << match.captured(1).toStdString();
    }
    // The sum is 44. Without this floor a page whose pictures the pattern did not match would
    // pass, as the loop would have nothing to check.
    EXPECT_GE(shown, 14 + 12 + 12 + 4 + 2) << "both sets, their moves, facings, capture, zone";
}

TEST_P(HelpPageTest, IsInItsLanguageAndLinksToTheOther) {
    const QString html = Html();
    EXPECT_TRUE(html.contains(
        QStringLiteral("<html lang=\"%1\">").arg(QString::fromLatin1(GetParam().Language))));
    EXPECT_TRUE(
        html.contains(QStringLiteral("href=\"%1\"").arg(QString::fromLatin1(GetParam().Other))));
    // Both pages share one look, installed beside them.
    EXPECT_TRUE(html.contains(QStringLiteral("<link rel=\"stylesheet\" href=\"help.css\">")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(VOSTRAL_HELP_PAGES "/help.css")));
}

// Every section a player needs, by its anchor, in both pages alike: the rules, the keys with
// the controllers and the touch buttons, stages, the daily game and the tables, replays,
// languages and pieces, the browser edition, versus.
TEST_P(HelpPageTest, CoversEverythingTheGameDoes) {
    const QString html = Html();
    // The anchors are the same for both languages, so a section added to one page and listed here
    // fails until the other has it too.
    for (const char* section :
         {"goal", "keys", "facing", "capture", "pieces", "move-marks", "promotion", "chain", "jama",
          "level", "stage", "tables", "replays", "options", "browser", "versus"})
        EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(QString::fromLatin1(section))))
            << section;
    EXPECT_FALSE(html.contains(QStringLiteral("<section"))) << "no other language inside";
}

INSTANTIATE_TEST_SUITE_P(Languages, HelpPageTest,
                         ::testing::Values(THelpPageCase{"index.html", "ja", "en.html"},
                                           THelpPageCase{"en.html", "en", "index.html"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Language); });

TEST_F(HelpPicturesTest, AMissingSheetIsNamed) {
    const QString missing = Folder.filePath(QStringLiteral("Missing.bmp"));
    EXPECT_EQ(Run(missing), 1);
    EXPECT_TRUE(Said.contains(missing)) << Said.toStdString();
}

TEST_F(HelpPicturesTest, ASheetOfTheWrongSizeIsRefused) {
    const QString small = Folder.filePath(QStringLiteral("Small.bmp"));
    // A height of 96 holds three rows of 32-pixel tiles, one short of the four facings.
    QImage sheet(448, 96, QImage::Format_RGB32);
    sheet.fill(SheetBackground);
    ASSERT_TRUE(sheet.save(small, "BMP"));
    EXPECT_EQ(Run(small), 1);
    // The message must give the size found, and the check after it shows that the sheet was
    // refused before the first picture was written.
    EXPECT_TRUE(Said.contains(QStringLiteral("448 x 96"))) << Said.toStdString();
    EXPECT_FALSE(QFile::exists(QDir(Output).filePath(QStringLiteral("piece-00.png"))));
}

} // namespace
} // namespace vostral::help
