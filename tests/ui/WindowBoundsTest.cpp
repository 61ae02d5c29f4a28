// The window's bounds from the store: kept within reach of the screens, and counted with the
// window manager's frame, so that a window opens where and as large as it was closed.
#include "WindowBounds.h"
#include "ImageView.h"
#include "MainForm.h"
#include "RegistryFile.h"
#include "Settings.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

namespace vostral {
namespace {

constexpr QRect Desk(0, 0, 1920, 1050);         // one screen, a panel below
constexpr QRect RightDesk(1920, 0, 1280, 1024); // a second screen to its right

// Stored is set as it would be for bounds found in the store, so that the cases exercise given
// values and not the defaults.
TFormBounds Bounds(int left, int top, int width, int height) {
    TFormBounds bounds;
    bounds.Stored = true;
    bounds.Left = left;
    bounds.Top = top;
    bounds.Width = width;
    bounds.Height = height;
    return bounds;
}

// One row of the table below: bounds as stored, the free areas of the screens, and the outer
// rectangle that must come out. Name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct TClampCase {
    const char* Name;
    TFormBounds Stored;
    QList<QRect> Screens;
    QRect Expected;
};

// gtest finds this by argument lookup and prints a failing case by its name; without it the struct
// would be shown as raw bytes.
void PrintTo(const TClampCase& c, std::ostream* out) {
    *out << c.Name;
}

class ClampOuterBoundsTest : public ::testing::TestWithParam<TClampCase> {};

TEST_P(ClampOuterBoundsTest, GivesAWindowOnScreen) {
    EXPECT_EQ(ClampOuterBounds(GetParam().Stored, GetParam().Screens), GetParam().Expected);
}

// The design is 294, 114, 416 x 371, and a quarter of its size, rounded, is 104 x 93. That quarter
// is the smallest size and the part that must stay on screen: at the far right, 1920 - 104 = 1816;
// below, 1050 - 93 = 957; at the far left, 104 - 416 = -312. Size is settled before place: 4000 x
// 3000 shrinks to 1920 x 1050, and then left becomes 104 - 1920 = -1816. A value such as 100000 is
// replaced by the design's, while 20000 is only cut down to the screen.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClampOuterBoundsTest,
    ::testing::Values(
        TClampCase{"TheDesignBounds", Bounds(294, 114, 416, 371), {Desk}, {294, 114, 416, 371}},
        TClampCase{"AnyBoundsOnTheScreen", Bounds(10, 20, 800, 700), {Desk}, {10, 20, 800, 700}},
        TClampCase{"ZeroSizeIsTheDesignSize", Bounds(50, 60, 0, 0), {Desk}, {50, 60, 416, 371}},
        TClampCase{"NegativeSizeIsTheDesignSize",
                   Bounds(50, 60, -5, -2147483647 - 1),
                   {Desk},
                   {50, 60, 416, 371}},
        TClampCase{"SizeBeyondReachIsTheDesignSize",
                   Bounds(50, 60, 100000, 2147483647),
                   {Desk},
                   {50, 60, 416, 371}},
        TClampCase{
            "TinySizeGrowsToAQuarterOfTheDesign", Bounds(50, 60, 1, 20), {Desk}, {50, 60, 104, 93}},
        TClampCase{"LargerThanTheScreenIsTheScreen",
                   Bounds(0, 0, 20000, 20000),
                   {Desk},
                   {0, 0, 1920, 1050}},
        TClampCase{"TooLargeAndOutsideShrinksAndComesBack",
                   Bounds(-5000, 5000, 4000, 3000),
                   {Desk},
                   {-1816, 957, 1920, 1050}},
        TClampCase{"PlaceBeyondReachIsTheDesignPlace",
                   Bounds(100000, -100000, 416, 371),
                   {Desk},
                   {294, 114, 416, 371}},
        TClampCase{"FarRightComesBackWithAQuarterShowing",
                   Bounds(5000, 100, 416, 371),
                   {Desk},
                   {1920 - 104, 100, 416, 371}},
        TClampCase{"FarLeftComesBackWithAQuarterShowing",
                   Bounds(-3000, 100, 416, 371),
                   {Desk},
                   {104 - 416, 100, 416, 371}},
        TClampCase{
            "PartlyOffTheRightStays", Bounds(1800, 100, 416, 371), {Desk}, {1800, 100, 416, 371}},
        TClampCase{"AboveTheScreenComesDownToItsTop",
                   Bounds(100, -200, 416, 371),
                   {Desk},
                   {100, 0, 416, 371}},
        TClampCase{"BelowTheScreenComesUp",
                   Bounds(100, 3000, 416, 371),
                   {Desk},
                   {100, 1050 - 93, 416, 371}},
        TClampCase{"OnTheSecondScreen",
                   Bounds(2000, 100, 1000, 900),
                   {Desk, RightDesk},
                   {2000, 100, 1000, 900}},
        TClampCase{"TheSecondScreenLimitsTheSize",
                   Bounds(2000, 0, 3000, 3000),
                   {Desk, RightDesk},
                   {2000, 0, 1280, 1024}},
        TClampCase{"AScreenThatIsGoneBringsItToTheNearest",
                   Bounds(3500, 100, 416, 371),
                   {Desk},
                   {1920 - 104, 100, 416, 371}},
        TClampCase{
            "WithoutScreensOnlyReachAndSize", Bounds(100000, 5, 0, 50), {}, {294, 5, 416, 93}}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// The frame takes 4 + 4 = 8 from the width and 30 + 4 = 34 from the height, so 416 x 371 outside
// is 408 x 337 inside. The two functions undo each other, and an empty frame changes nothing.
TEST(FrameSizes, OuterAndInnerDifferByTheFrame) {
    const QMargins frame(4, 30, 4, 4);
    EXPECT_EQ(InnerSize({416, 371}, frame), QSize(408, 337));
    EXPECT_EQ(OuterSize({408, 337}, frame), QSize(416, 371));
    EXPECT_EQ(InnerSize({416, 371}, QMargins()), QSize(416, 371));
    EXPECT_EQ(OuterSize({416, 371}, QMargins()), QSize(416, 371));
}

class WindowBoundsTest : public ::testing::Test {
protected:
    // Writes the store that the next TfmMain reads, so it must come before the form is made. The
    // folder is created first because ofstream makes none. The stream is a temporary, closed at
    // the end of the statement, and it replaces the old file, so values left out are really
    // missing and not left from an earlier round.
    void WriteForm(const char* values) {
        QDir().mkpath(Folder.Path() + QStringLiteral("/Kelvane"));
        std::ofstream(Folder.StoreFile().toStdString())
            << "Windows Registry Editor Version 5.00\n\n"
               "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form]\n"
            << values;
    }

    // Reads the file afresh, so it shows what a form has saved rather than what it holds in
    // memory. The tests call it once the form's scope has ended. The high scores are loaded only
    // because LoadSettings fills both.
    TFormBounds StoredBounds() {
        TRegistryFile store(Folder.StoreFile().toStdString());
        TSettings settings;
        THiScore record{};
        LoadSettings(store, settings, record);
        return settings.Form;
    }

    // A member of the fixture, so it outlives the forms made in a test's body, which save into it
    // as they go.
    test::WindowFolder Folder;
};

// Damaged bounds still give a window that shows, on the screen, at a usable size; and it is
// saved back that way.
TEST_F(WindowBoundsTest, OutOfRangeAndZeroBoundsGiveAVisibleWindowOnScreen) {
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // The rounds are: all zero; a size of 100000, beyond reach; a size of 20000, larger than the
    // screen; and last, left -32768, top 2147483647, width -1 and height 1, as the dwords read
    // when taken as signed.
    for (const char* values : {"\"Left\"=dword:00000000\n\"Top\"=dword:00000000\n"
                               "\"Width\"=dword:00000000\n\"Height\"=dword:00000000\n",
                               "\"Width\"=dword:000186a0\n\"Height\"=dword:000186a0\n",
                               "\"Width\"=dword:00004e20\n\"Height\"=dword:00004e20\n",
                               "\"Left\"=dword:ffff8000\n\"Top\"=dword:7fffffff\n"
                               "\"Width\"=dword:ffffffff\n\"Height\"=dword:00000001\n"}) {
        SCOPED_TRACE(values);
        WriteForm(values);
        {
            TfmMain form;
            form.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
            EXPECT_TRUE(form.isVisible());
            // frameGeometry counts the window manager's frame, as the stored bounds do, so the
            // limits are compared with outer sizes.
            const QRect placed = form.frameGeometry();
            EXPECT_GE(placed.width(), SmallestOuterSize.width());
            EXPECT_GE(placed.height(), SmallestOuterSize.height());
            EXPECT_LE(placed.width(), screen.width());
            EXPECT_LE(placed.height(), screen.height());
            // Being on screen is not enough: the part that shows must itself be at least the
            // smallest size in both directions.
            const QRect shown = placed.intersected(screen);
            EXPECT_GE(shown.width(), SmallestOuterSize.width()) << placed.x();
            EXPECT_GE(shown.height(), SmallestOuterSize.height()) << placed.y();
            EXPECT_FALSE(form.Board->Picture().isNull());
        }
        // Read after the form is gone. The saved values must be usable too, or the damage would
        // come back at the next start.
        const TFormBounds saved = StoredBounds();
        EXPECT_TRUE(screen.intersects(QRect(saved.Left, saved.Top, saved.Width, saved.Height)));
        EXPECT_GE(saved.Width, SmallestOuterSize.width());
        EXPECT_GE(saved.Height, SmallestOuterSize.height());
    }
}

// Without a frame the outer size is the window's own size.
TEST_F(WindowBoundsTest, WithoutAFrameTheStoredSizeIsTheWindowsSize) {
    // In decimal: left 40, top 30, width 500, height 400.
    WriteForm("\"Left\"=dword:00000028\n\"Top\"=dword:0000001e\n"
              "\"Width\"=dword:000001f4\n\"Height\"=dword:00000190\n");
    {
        TfmMain form;
        // Replaced before show, so the form sees this frame from the start, whatever the platform
        // would report.
        form.ReportedFrame = [] { return QMargins(); };
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QTest::qWait(50); // the moment in which a frame would be fitted
        EXPECT_EQ(form.pos(), QPoint(40, 30));
        EXPECT_EQ(form.size(), QSize(500, 400));
    }
    const TFormBounds saved = StoredBounds();
    EXPECT_EQ(QRect(saved.Left, saved.Top, saved.Width, saved.Height), QRect(40, 30, 500, 400));
}

// With a frame reported, the window inside it is smaller by the frame, and the size saved is
// the outer one again: a file from Windows keeps its size, and nothing grows from start to
// start.
TEST_F(WindowBoundsTest, WithAFrameTheStoredSizeIsTheOuterSize) {
    WriteForm("\"Left\"=dword:00000028\n\"Top\"=dword:0000001e\n"
              "\"Width\"=dword:000001f4\n\"Height\"=dword:00000190\n");
    const QMargins frame(4, 30, 4, 4);
    // The second start reads what the first one saved. Inside the frame the window is 500 - 8 =
    // 492 by 400 - 34 = 366; if that inner size were saved, the second start would come to 484 x
    // 332 and the wait would fail.
    for (int start = 0; start < 2; ++start) {
        TfmMain form;
        form.ReportedFrame = [frame] { return frame; };
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // The size is waited for, not checked at once, because the frame is fitted only after the
        // window has been shown.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form.size() == QSize(492, 366); }, 2000))
            << form.width() << " x " << form.height();
        EXPECT_EQ(form.pos(), QPoint(40, 30));
    }
    // The outer size again, 492 + 8 by 366 + 34, after two rounds of loading and saving.
    const TFormBounds saved = StoredBounds();
    EXPECT_EQ(QRect(saved.Left, saved.Top, saved.Width, saved.Height), QRect(40, 30, 500, 400));
}

// A key with only "Width" in it: the design height, outer, as the design has it.
TEST_F(WindowBoundsTest, WithAFrameAMissingHeightIsTheDesignsOuterHeight) {
    // Width is 500 outside, so 492 inside. The height comes from the design and loses the frame's
    // 34 just as a stored one would. Left and Top are missing too, so the design's place is
    // expected at the end.
    WriteForm("\"Width\"=dword:000001f4\n");
    TfmMain form;
    form.ReportedFrame = [] { return QMargins(4, 30, 4, 4); };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return form.size() == QSize(500 - 8, TFormBounds::DesignHeight - 34); }, 2000))
        << form.width() << " x " << form.height();
    EXPECT_EQ(form.pos(), QPoint(TFormBounds::DesignLeft, TFormBounds::DesignTop));
}

} // namespace
} // namespace vostral
