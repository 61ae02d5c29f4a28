// View > Pieces: the player draws the pieces from the kanji sheet or from the move-mark sheet
// that the build drew; the choice is kept as the piece picture's path, which an older version
// reads as before.
#include "FramePlan.h"
#include "GameView.h"
#include "MainForm.h"
#include "RegistryFile.h"
#include "Settings.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace vostral {
namespace {

const QString KanjiSheet = QStringLiteral("Shogi.bmp");
const QString MovesSheet = QStringLiteral("ShogiMoves.bmp");

QImage BuiltSheet(const QString& name) {
    return QImage(QStringLiteral(VOSTRAL_GAME_DIR "/") + name);
}

// Whether the frame shows the tile of sheet (type, facing up) where the piece at (x, y) is
// drawn: every pixel of the piece, none of the tile's background.
bool FrameShowsTile(const TfmMain& form, const QImage& sheet, int x, int y, TPieceType type) {
    const frame::TCharaDrawing drawing = frame::PlanChara(form.Game.View().Cell(x, y));
    const QRgb background = sheet.pixel(type * frame::SpriteSide, 0);
    int compared = 0;
    for (int ty = 0; ty < frame::SpriteSide; ++ty)
        for (int tx = 0; tx < frame::SpriteSide; ++tx) {
            const QRgb piece = sheet.pixel(type * frame::SpriteSide + tx, ty);
            if (piece == background) continue;
            ++compared;
            if (test::ColourAt(form.Host.bmpWork, drawing.SpriteLeft + tx,
                               drawing.SpriteTop + ty) !=
                test::ColourAt(sheet, type * frame::SpriteSide + tx, ty))
                return false;
        }
    return compared > 0;
}

class PieceSetTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const QString& name : {KanjiSheet, MovesSheet}) {
            QFile::remove(Folder.Path() + '/' + name);
            ASSERT_TRUE(QFile::copy(QStringLiteral(VOSTRAL_GAME_DIR "/") + name,
                                    Folder.Path() + '/' + name));
        }
    }

    std::unique_ptr<TfmMain> MakeForm() {
        auto form = std::make_unique<TfmMain>();
        form->Game.PutPiece(5, 5, ptGold, fcUp);
        form->Host.DrawBoard();
        return form;
    }

    static QAction* Item(const TfmMain& form, const char* name) {
        return form.findChild<QAction*>(QString::fromLatin1(name));
    }

    static void Choose(TfmMain& form, const char* name) {
        QAction* item = Item(form, name);
        ASSERT_NE(item, nullptr) << name;
        item->trigger();
    }

    std::string StoredMainPicture() {
        TRegistryFile store(Folder.StoreFile().toStdString());
        TSettings settings;
        THiScore record{};
        LoadSettings(store, settings, record);
        return settings.MainPicture;
    }

    void WriteStoredMainPicture(const QString& path) {
        QDir().mkpath(Folder.Path() + QStringLiteral("/Kelvane"));
        std::ofstream(Folder.StoreFile().toStdString())
            << "Windows Registry Editor Version 5.00\n\n"
               "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Picture]\n"
               "\"Main\"=\""
            << path.toStdString() << "\"\n";
    }

    test::WindowFolder Folder;
    const QImage Kanji = BuiltSheet(KanjiSheet);
    const QImage Moves = BuiltSheet(MovesSheet);
};

TEST_F(PieceSetTest, TheViewMenuOffersBothSetsWithTheKanjiChecked) {
    const auto form = MakeForm();
    QAction* kanji = Item(*form, "mnPiecesKanji");
    QAction* moves = Item(*form, "mnPiecesMoves");
    ASSERT_NE(kanji, nullptr);
    ASSERT_NE(moves, nullptr);
    EXPECT_EQ(kanji->text(), QStringLiteral("漢字(&K)"));
    EXPECT_EQ(moves->text(), QStringLiteral("動き(&M)"));
    EXPECT_TRUE(kanji->isCheckable() && kanji->isChecked());
    EXPECT_FALSE(moves->isChecked());
    EXPECT_TRUE(FrameShowsTile(*form, Kanji, 5, 5, ptGold));
}

TEST_F(PieceSetTest, TheMoveMarkSetIsDrawnAtOnceAndKeptAsThePiecePicture) {
    {
        const auto form = MakeForm();
        Choose(*form, "mnPiecesMoves");
        EXPECT_EQ(form->Host.MainPicture, MovesSheet);
        EXPECT_TRUE(Item(*form, "mnPiecesMoves")->isChecked());
        EXPECT_FALSE(Item(*form, "mnPiecesKanji")->isChecked());
        EXPECT_TRUE(FrameShowsTile(*form, Moves, 5, 5, ptGold));
        EXPECT_FALSE(FrameShowsTile(*form, Kanji, 5, 5, ptGold));
    }
    EXPECT_EQ(StoredMainPicture(), "ShogiMoves.bmp");

    // The next start draws the move marks from the first frame, and the kanji come back.
    const auto form = MakeForm();
    EXPECT_TRUE(Item(*form, "mnPiecesMoves")->isChecked());
    EXPECT_TRUE(FrameShowsTile(*form, Moves, 5, 5, ptGold));
    Choose(*form, "mnPiecesKanji");
    EXPECT_EQ(form->Host.MainPicture, KanjiSheet);
    EXPECT_TRUE(FrameShowsTile(*form, Kanji, 5, 5, ptGold));
}

// A sheet the player keeps in a folder of their own: the other set is looked for beside it.
TEST_F(PieceSetTest, TheOtherSetIsTakenFromTheFolderOfTheSheetInUse) {
    const QString own = Folder.Path() + QStringLiteral("/私の駒");
    ASSERT_TRUE(QDir().mkpath(own));
    for (const QString& name : {KanjiSheet, MovesSheet})
        ASSERT_TRUE(QFile::copy(Folder.Path() + '/' + name, own + '/' + name));
    QFile::remove(Folder.Path() + '/' + MovesSheet);
    WriteStoredMainPicture(own + '/' + KanjiSheet);
    const auto form = MakeForm();
    EXPECT_TRUE(Item(*form, "mnPiecesKanji")->isChecked());
    Choose(*form, "mnPiecesMoves");
    EXPECT_EQ(form->Host.MainPicture, own + '/' + MovesSheet);
    EXPECT_TRUE(FrameShowsTile(*form, Moves, 5, 5, ptGold));
}

// A sheet of the player's own name is neither set: no item is checked until one is chosen.
TEST_F(PieceSetTest, ASheetOfAnotherNameChecksNeitherSet) {
    ASSERT_TRUE(QFile::copy(Folder.Path() + '/' + KanjiSheet,
                            Folder.Path() + QStringLiteral("/Pieces.bmp")));
    WriteStoredMainPicture(QStringLiteral("Pieces.bmp"));
    const auto form = MakeForm();
    EXPECT_FALSE(Item(*form, "mnPiecesKanji")->isChecked());
    EXPECT_FALSE(Item(*form, "mnPiecesMoves")->isChecked());
}

// The move-mark sheet missing (or unreadable): the box says which file, and the pieces, the
// menu and the kept path stay as they were.
TEST_F(PieceSetTest, AMissingSheetIsToldAndThePiecesStayAsTheyWere) {
    QFile::remove(Folder.Path() + '/' + MovesSheet);
    {
        const auto form = MakeForm();
        QString told;
        test::WhenModalOpens(
            [&told](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                if (box == nullptr) {
                    modal.close();
                    return;
                }
                told = box->text();
                box->close();
            },
            form.get());
        Choose(*form, "mnPiecesMoves");
        EXPECT_TRUE(told.contains(MovesSheet)) << told.toStdString();
        EXPECT_EQ(form->Host.MainPicture, KanjiSheet);
        EXPECT_TRUE(Item(*form, "mnPiecesKanji")->isChecked());
        EXPECT_FALSE(Item(*form, "mnPiecesMoves")->isChecked());
        form->Host.DrawBoard();
        EXPECT_TRUE(FrameShowsTile(*form, Kanji, 5, 5, ptGold));
    }
    EXPECT_EQ(StoredMainPicture(), "Shogi.bmp");
}

} // namespace
} // namespace vostral
