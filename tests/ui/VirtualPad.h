// A game controller for tests: SDL's virtual joystick, wired like a real pad and mapped by the
// entry that SDL's built-in controller database holds for that pad, so the game sees it as it
// would see the real one. Controls are set by their game-controller names; the helper finds the
// raw button, hat or axis behind each through the mapping.
#pragma once

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <array>
#include <string>

namespace vostral::test {

// A real pad as the Linux kernel driver presents it, and its database entry.
struct TPadModel {
    const char* Name;         // the virtual joystick's name, which also makes its GUID
    const char* DatabaseGuid; // the entry of SDL's database for the real pad
    int Buttons;
    int Axes;
    int Hats;
};

// Pads that the tests stand for.
inline constexpr std::array<TPadModel, 3> PadModels{{
    {"Test Xbox 360 pad (xpad)", "030000005e0400008e02000014010000", 11, 6, 1},
    {"Test PS4 Controller (hid-playstation)", "030000004c050000cc09000011810000", 13, 6, 1},
    {"Test Switch Pro Controller (hid-nintendo)", "050000007e0500000920000001800000", 14, 4, 1},
}};

class TVirtualPad {
public:
    // Attaches the pad; SDL's joystick support must be running. The game notices it at its
    // next look for devices. Mapping, when given, replaces the database entry (the part after
    // GUID and name).
    explicit TVirtualPad(const TPadModel& model, const std::string& mapping = {});
    ~TVirtualPad();
    TVirtualPad(const TVirtualPad&) = delete;
    TVirtualPad& operator=(const TVirtualPad&) = delete;

    void Set(SDL_GameControllerButton button, bool down);
    void Set(SDL_GameControllerAxis axis, Sint16 value);
    // Raw, bypassing the mapping.
    void SetRawButton(int button, bool down);
    void Unplug();

    bool Attached() const { return Joystick != nullptr; }

    // The start of a mapping for a virtual joystick of this model, GUID and name and checksum,
    // found by attaching one for a moment; the buttons follow.
    static std::string MappingStartOf(const TPadModel& model);

private:
    static int Attach(const TPadModel& model);
    static std::string MappingStart(const TPadModel& model, int index);
    int DeviceIndex() const;

    SDL_Joystick* Joystick = nullptr;
    SDL_GameController* Controller = nullptr;
    SDL_JoystickID Id = -1;
    std::array<Uint8, 4> HatMasks{};
};

} // namespace vostral::test
