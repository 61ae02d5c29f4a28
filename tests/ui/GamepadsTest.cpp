// Game controllers as a second keyboard, driven through SDL's virtual joysticks wired and mapped
// like real pads: each control's key down and up, the repeat of a held side move, the stick's
// dead zone, pads that come and go, and no reading of pads while none is there or nobody sees
// the window.
#include "Gamepads.h"
#include "DeviceWatch.h"
#include "TempFolder.h"
#include "VirtualKeys.h"
#include "VirtualPad.h"

#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdlib.h>
#include <string>
#include <utility>
#include <vector>

namespace vostral {
namespace {

using test::PadModels;
using test::TPadModel;
using test::TVirtualPad;

// What the pads sent, in order: +key for a press, −key for a release.
class TRecordingSink final : public TPadKeySink {
public:
    void PadKeyDown(int key, frame::TPadButton) override { Keys.push_back(key); }
    void PadKeyUp(int key, frame::TPadButton) override { Keys.push_back(-key); }
    std::vector<int> Take() { return std::exchange(Keys, {}); }
    std::vector<int> Keys;
};

class GamepadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
        Pads = std::make_unique<TGamepads>(Window, Sink);
        Pads->SetClock([this] { return NowMs; });
        ASSERT_TRUE(Pads->Start());
    }

    void TearDown() override {
        Attached.clear();
        Pads.reset();
    }

    // Plugs a pad in and lets the game notice it, as the device watch would.
    TVirtualPad& PlugIn(const TPadModel& model, const std::string& mapping = {}) {
        Attached.push_back(std::make_unique<TVirtualPad>(model, mapping));
        Pads->CheckDevices();
        return *Attached.back();
    }

    // One look at the pads at the given time; what they sent.
    std::vector<int> PollAt(std::int64_t ms) {
        NowMs = ms;
        Pads->Poll();
        return Sink.Take();
    }

    QWidget Window;
    TRecordingSink Sink;
    std::int64_t NowMs = 0;
    std::unique_ptr<TGamepads> Pads;
    std::vector<std::unique_ptr<TVirtualPad>> Attached;
};

struct TButtonCase {
    SDL_GameControllerButton Button;
    int Key;
};

constexpr TButtonCase ButtonCases[] = {
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, VirtualKey::Left},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, VirtualKey::Right},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, VirtualKey::Down},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, VirtualKey::Z}, // the turn's key, as A's
    {SDL_CONTROLLER_BUTTON_Y, VirtualKey::InstantDrop},
    {SDL_CONTROLLER_BUTTON_A, VirtualKey::Z},
    {SDL_CONTROLLER_BUTTON_B, VirtualKey::X},
    {SDL_CONTROLLER_BUTTON_START, VirtualKey::Return},
    {SDL_CONTROLLER_BUTTON_BACK, VirtualKey::Escape},
};

struct TStickCase {
    SDL_GameControllerAxis Axis;
    Sint16 Value;
    int Key;
};

constexpr TStickCase StickCases[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, -32768, VirtualKey::Left},
    {SDL_CONTROLLER_AXIS_LEFTX, 32767, VirtualKey::Right},
    {SDL_CONTROLLER_AXIS_LEFTY, 32767, VirtualKey::Down},
};

// Every pad the tests stand for: each button and stick direction of the table reaches the
// sink as its key's press, and as its release when let go.
TEST_F(GamepadsTest, EachControlOfEachPadSendsItsKeyDownAndUp) {
    for (const TPadModel& model : PadModels) {
        SCOPED_TRACE(model.Name);
        TVirtualPad& pad = PlugIn(model);
        ASSERT_EQ(Pads->Count(), 1);
        for (const TButtonCase& c : ButtonCases) {
            SCOPED_TRACE(c.Key);
            pad.Set(c.Button, true);
            EXPECT_EQ(PollAt(0), std::vector<int>{c.Key});
            pad.Set(c.Button, false);
            EXPECT_EQ(PollAt(10), std::vector<int>{-c.Key});
        }
        for (const TStickCase& c : StickCases) {
            SCOPED_TRACE(c.Key);
            pad.Set(c.Axis, c.Value);
            EXPECT_EQ(PollAt(0), std::vector<int>{c.Key});
            pad.Set(c.Axis, 0);
            EXPECT_EQ(PollAt(10), std::vector<int>{-c.Key});
        }
        // Pushed up, the stick turns nothing; the buttons bound to nothing send nothing.
        pad.Set(SDL_CONTROLLER_AXIS_LEFTY, -32768);
        pad.Set(SDL_CONTROLLER_BUTTON_X, true);
        pad.Set(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
        pad.Set(SDL_CONTROLLER_AXIS_RIGHTX, -32768);
        EXPECT_EQ(PollAt(20), std::vector<int>{});
        pad.Unplug();
        Pads->CheckDevices();
        EXPECT_EQ(Sink.Take(), std::vector<int>{});
    }
}

// A held side move repeats as the keyboard does: once after 250 ms, then every 50 ms, and at
// most once per look. Fast drop and the turns do not repeat.
TEST_F(GamepadsTest, HeldSideMoveRepeatsLikeTheKeyboard) {
    TVirtualPad& pad = PlugIn(PadModels[0]);
    pad.Set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pad.Set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    pad.Set(SDL_CONTROLLER_BUTTON_A, true);
    const std::vector<int> left{VirtualKey::Left};
    EXPECT_EQ(PollAt(1000), (std::vector<int>{VirtualKey::Left, VirtualKey::Down, VirtualKey::Z}));
    EXPECT_EQ(PollAt(1100), std::vector<int>{});
    EXPECT_EQ(PollAt(1249), std::vector<int>{});
    EXPECT_EQ(PollAt(1250), left);
    EXPECT_EQ(PollAt(1299), std::vector<int>{});
    EXPECT_EQ(PollAt(1300), left);
    EXPECT_EQ(PollAt(1350), left);
    // A look that comes late sends one repeat, not the three it missed.
    EXPECT_EQ(PollAt(1520), left);
    EXPECT_EQ(PollAt(1569), std::vector<int>{});
    EXPECT_EQ(PollAt(1570), left);
    pad.Set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_EQ(PollAt(1580), std::vector<int>{-VirtualKey::Left});
    // Pressed again, the delay starts afresh; the stick repeats as the D-pad does.
    pad.Set(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    EXPECT_EQ(PollAt(2000), std::vector<int>{VirtualKey::Right});
    EXPECT_EQ(PollAt(2200), std::vector<int>{});
    EXPECT_EQ(PollAt(2250), std::vector<int>{VirtualKey::Right});
}

// The player's buttons and repeat: a button bound to a side move repeats at the repeat chosen,
// one the player unbound sends nothing, and a key held when the buttons change is let go as it
// was sent.
TEST_F(GamepadsTest, ChosenButtonsAndRepeat) {
    frame::TKeyBindings bindings = frame::TKeyBindings::Defaults();
    ASSERT_EQ(frame::BindButton(bindings, frame::TPlayAction::MoveLeft, 0, frame::TPadButton::West)
                  .Problem,
              frame::TBindProblem::None);
    Pads->SetHandling(bindings, {400, 100});
    TVirtualPad& pad = PlugIn(PadModels[0]);
    pad.Set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(PollAt(0), std::vector<int>{});
    pad.Set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    pad.Set(SDL_CONTROLLER_BUTTON_X, true);
    const std::vector<int> left{VirtualKey::Left};
    EXPECT_EQ(PollAt(1000), left);
    EXPECT_EQ(PollAt(1399), std::vector<int>{});
    EXPECT_EQ(PollAt(1400), left);
    EXPECT_EQ(PollAt(1499), std::vector<int>{});
    EXPECT_EQ(PollAt(1500), left);
    Pads->SetHandling(frame::TKeyBindings::Defaults(), {});
    pad.Set(SDL_CONTROLLER_BUTTON_X, false);
    EXPECT_EQ(PollAt(1510), std::vector<int>{-VirtualKey::Left});
}

// The stick counts past half-way and lets go under three-eighths; the D-pad and the stick
// pressed together are one key held.
TEST_F(GamepadsTest, StickDeadZone) {
    TVirtualPad& pad = PlugIn(PadModels[0]);
    struct TStep {
        Sint16 X;
        std::vector<int> Sent;
    };
    const std::vector<TStep> steps{
        {8000, {}},
        {16383, {}},
        {16384, {VirtualKey::Right}},
        {12288, {}}, // still held
        {12287, {-VirtualKey::Right}},
        {16383, {}},
        {-16383, {}},
        {-16384, {VirtualKey::Left}},
        {-12288, {}},
        {-32768, {}},
        {32767, {-VirtualKey::Left, VirtualKey::Right}},
        {0, {-VirtualKey::Right}},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.X);
        pad.Set(SDL_CONTROLLER_AXIS_LEFTX, step.X);
        EXPECT_EQ(PollAt(0), step.Sent);
    }
    pad.Set(SDL_CONTROLLER_AXIS_LEFTY, 16383);
    EXPECT_EQ(PollAt(0), std::vector<int>{});
    pad.Set(SDL_CONTROLLER_AXIS_LEFTY, 20000);
    EXPECT_EQ(PollAt(0), std::vector<int>{VirtualKey::Down});
    pad.Set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_EQ(PollAt(0), std::vector<int>{});
    pad.Set(SDL_CONTROLLER_AXIS_LEFTY, 0);
    EXPECT_EQ(PollAt(0), std::vector<int>{});
    pad.Set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    EXPECT_EQ(PollAt(0), std::vector<int>{-VirtualKey::Down});
}

// Nothing reads the pads while none is attached; one plugged in is read at the display's frame
// rate at most; one unplugged while it held keys lets go of them; two pads are two keyboards.
TEST_F(GamepadsTest, PadsComeAndGo) {
    EXPECT_EQ(Pads->Count(), 0);
    EXPECT_FALSE(Pads->Polling());

    TVirtualPad& first = PlugIn(PadModels[0]);
    EXPECT_EQ(Pads->Count(), 1);
    EXPECT_TRUE(Pads->Polling());
    const double rate = Window.screen()->refreshRate();
    EXPECT_GE(Pads->PollIntervalMs(), 1000.0 / rate);
    EXPECT_LE(Pads->PollIntervalMs(), 1000.0 / rate + 1);

    first.Set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    first.Set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(PollAt(0), (std::vector<int>{VirtualKey::Left, VirtualKey::Down}));

    // A second pad, noticed while the first is read, with no word from the device watch.
    Attached.push_back(std::make_unique<TVirtualPad>(PadModels[1]));
    TVirtualPad& second = *Attached.back();
    EXPECT_EQ(PollAt(10), std::vector<int>{});
    EXPECT_EQ(Pads->Count(), 2);
    second.Set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(PollAt(20), std::vector<int>{VirtualKey::Left});

    first.Unplug();
    EXPECT_EQ(PollAt(30), (std::vector<int>{-VirtualKey::Left, -VirtualKey::Down}));
    EXPECT_EQ(Pads->Count(), 1);
    EXPECT_TRUE(Pads->Polling());

    second.Unplug();
    Pads->CheckDevices();
    EXPECT_EQ(Sink.Take(), std::vector<int>{-VirtualKey::Left});
    EXPECT_EQ(Pads->Count(), 0);
    EXPECT_FALSE(Pads->Polling());
}

// A pad plugged in is noticed through the device folder's notifications alone: a new node there
// makes the game look, a little later, and the pad plays; without one, nothing looks.
TEST_F(GamepadsTest, PadPluggedInIsNoticedThroughTheDeviceFolder) {
    test::TTempFolder devices;
    Pads = std::make_unique<TGamepads>(Window, Sink);
    ASSERT_TRUE(Pads->Start(QString::fromStdString(devices.Path.string())));
    ASSERT_TRUE(Pads->WatchingDevices());

    TVirtualPad pad(PadModels[1]);
    QTest::qWait(TGamepads::SettleMs + 200);
    EXPECT_EQ(Pads->Count(), 0); // no word, no look

    devices.Write("event5", "");
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pads->Count() == 1; }, 5000));
    EXPECT_TRUE(Pads->Polling());

    // Unplugged, it goes at the next look; with none left nothing is read any more.
    pad.Unplug();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Pads->Count() == 0; }, 5000));
    EXPECT_FALSE(Pads->Polling());
}

// Without device nodes (a sandbox, a container) the pads start silently, watch nothing and read
// nothing; the keyboard plays alone.
TEST_F(GamepadsTest, WithoutDeviceNodesNothingIsWatchedOrRead) {
    test::TTempFolder nowhere;
    Pads = std::make_unique<TGamepads>(Window, Sink);
    EXPECT_TRUE(Pads->Start(QString::fromStdString(nowhere.File("input"))));
    EXPECT_FALSE(Pads->WatchingDevices());
    EXPECT_EQ(Pads->Count(), 0);
    EXPECT_FALSE(Pads->Polling());
    QTest::qWait(100);
    EXPECT_EQ(Sink.Take(), std::vector<int>{});
}

// While the window is minimised or hidden no pad is read, and what the pads held is let go.
TEST_F(GamepadsTest, NoReadingWhileMinimisedOrHidden) {
    TVirtualPad& pad = PlugIn(PadModels[2]);
    pad.Set(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_EQ(PollAt(0), std::vector<int>{VirtualKey::Down});

    Window.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Pads->Polling(); }, 2000));
    EXPECT_EQ(Sink.Take(), std::vector<int>{-VirtualKey::Down});

    Window.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Pads->Polling(); }, 2000));
    EXPECT_EQ(PollAt(100), std::vector<int>{VirtualKey::Down});

    Window.hide();
    EXPECT_FALSE(Pads->Polling());
    EXPECT_EQ(Sink.Take(), std::vector<int>{-VirtualKey::Down});
}

// A pad that the database does not know plays with a mapping from SDL_GAMECONTROLLERCONFIG.
TEST_F(GamepadsTest, MappingFromTheEnvironment) {
    const TPadModel odd{"Test pad nobody knows", "", 4, 2, 0};
    // The GUID of the test pad, with SDL's joystick support up only for that moment: the
    // environment is read when it starts.
    Pads.reset();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    const std::string entry =
        TVirtualPad::MappingStartOf(odd) + "a:b3,b:b2,start:b1,back:b0,leftx:a0,lefty:a1,";
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    ASSERT_EQ(SDL_WasInit(SDL_INIT_JOYSTICK), 0u);
    ASSERT_EQ(setenv("SDL_GAMECONTROLLERCONFIG", entry.c_str(), 1), 0);
    Pads = std::make_unique<TGamepads>(Window, Sink);
    Pads->SetClock([this] { return NowMs; });
    ASSERT_TRUE(Pads->Start());

    // Attached without a mapping of the test's own: the environment's is the only one.
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.naxes = 2;
    desc.nbuttons = 4;
    desc.name = odd.Name;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0);
    Pads->CheckDevices();
    unsetenv("SDL_GAMECONTROLLERCONFIG");
    EXPECT_EQ(Pads->Count(), 1);
    SDL_Joystick* raw = SDL_JoystickOpen(index);
    ASSERT_NE(raw, nullptr);
    SDL_JoystickSetVirtualButton(raw, 3, 1);
    SDL_JoystickSetVirtualButton(raw, 1, 1);
    EXPECT_EQ(PollAt(0), (std::vector<int>{VirtualKey::Return, VirtualKey::Z}));
    SDL_JoystickClose(raw);
    SDL_JoystickDetachVirtual(index);
    Pads->CheckDevices();
    EXPECT_EQ(Sink.Take(), (std::vector<int>{-VirtualKey::Return, -VirtualKey::Z}));
}

// On pads whose database entry depends on it (Nintendo's, where A is the east button), A is the
// south button, as the keys table says.
TEST_F(GamepadsTest, AIsTheSouthButtonOnNintendoPads) {
    char* mapping = SDL_GameControllerMappingForGUID(
        SDL_JoystickGetGUIDFromString("050000007e0500000920000001800000"));
    ASSERT_NE(mapping, nullptr);
    const std::string text = mapping;
    SDL_free(mapping);
    // hid-nintendo's button 0 is the south button, labelled B.
    EXPECT_NE(text.find(",a:b0,b:b1,"), std::string::npos) << text;
}

// The device watch speaks when a node comes, changes or goes, and is silent for a folder that
// does not exist.
TEST(DeviceWatchTest, TellsWhenNodesComeAndGo) {
    test::TTempFolder folder;
    TDeviceWatch watch(QString::fromStdString(folder.Path.string()));
    ASSERT_TRUE(watch.Watching());
    QSignalSpy changed(&watch, &TDeviceWatch::Changed);
    folder.Write("event7", "");
    ASSERT_TRUE(changed.wait(2000));
    changed.clear();
    std::filesystem::remove(folder.File("event7"));
    ASSERT_TRUE(changed.wait(2000));

    TDeviceWatch nowhere(QString::fromStdString(folder.File("missing")));
    EXPECT_FALSE(nowhere.Watching());
}

} // namespace
} // namespace vostral
