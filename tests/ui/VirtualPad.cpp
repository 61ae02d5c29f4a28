/*
 * Turns a pad model into an open SDL controller whose controls can be moved from code. The
 * constructor attaches a virtual joystick, builds a mapping line for its GUID and registers it
 * before opening the controller by it. From then on Set looks up the binding behind a controller
 * name and moves the raw control, until Unplug closes the controller and detaches the device. The
 * device is remembered by instance ID, because SDL's device indexes shift as devices come and go.
 */
#include "VirtualPad.h"

#include <stdexcept>

namespace vostral::test {

namespace {

// The start of a mapping: GUID, name, checksum. SDL puts a checksum of the device's name into
// bytes 2 and 3 of the GUID it reports; a mapping carries zeros there and the checksum in a
// "crc:" field, or SDL never finds it.
std::string MappingStartFor(SDL_JoystickGUID guid, const char* name) {
    // Low byte first: bytes 0x34 and 0x12 make 0x1234, written as "crc:1234,". The checksum must
    // be read before the next line clears it; the GUID is a copy, so the caller's stays whole.
    const unsigned crc = guid.data[2] | (guid.data[3] << 8);
    guid.data[2] = guid.data[3] = 0;
    char text[64];
    SDL_JoystickGetGUIDString(guid, text, sizeof text);
    char field[16];
    SDL_snprintf(field, sizeof field, "crc:%04x,", crc);
    return std::string(text) + "," + name + "," + field;
}

} // namespace

int TVirtualPad::Attach(const TPadModel& model) {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN; // no automatic mapping: the database's entry counts
    desc.naxes = static_cast<Uint16>(model.Axes);
    desc.nbuttons = static_cast<Uint16>(model.Buttons);
    desc.nhats = static_cast<Uint16>(model.Hats);
    desc.name = model.Name;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    if (index < 0) throw std::runtime_error(SDL_GetError());
    return index;
}

std::string TVirtualPad::MappingStart(const TPadModel& model, int index) {
    return MappingStartFor(SDL_JoystickGetDeviceGUID(index), model.Name);
}

// The joystick has to exist for SDL to give it a GUID, so one is attached and detached again
// around the question.
std::string TVirtualPad::MappingStartOf(const TPadModel& model) {
    const int index = Attach(model);
    std::string start = MappingStart(model, index);
    SDL_JoystickDetachVirtual(index);
    return start;
}

TVirtualPad::TVirtualPad(const TPadModel& model, const std::string& mapping) {
    const int index = Attach(model);
    Id = SDL_JoystickGetDeviceInstanceID(index);
    std::string buttons = mapping;
    if (buttons.empty()) {
        // SDL allocates this string for the caller, so it is copied before SDL_free releases it.
        char* known =
            SDL_GameControllerMappingForGUID(SDL_JoystickGetGUIDFromString(model.DatabaseGuid));
        if (known == nullptr) throw std::runtime_error("no database entry for the test pad");
        buttons = known;
        SDL_free(known);
        buttons = buttons.substr(buttons.find(',', buttons.find(',') + 1) + 1); // past the name
    }
    const std::string entry = MappingStart(model, index) + buttons;
    if (SDL_GameControllerAddMapping(entry.c_str()) < 0) throw std::runtime_error(SDL_GetError());
    Controller = SDL_GameControllerOpen(index);
    if (Controller == nullptr)
        throw std::runtime_error(std::string(SDL_GetError()) + " for " + entry);
    Joystick = SDL_GameControllerGetJoystick(Controller);
}

TVirtualPad::~TVirtualPad() {
    Unplug();
}

// Looked up afresh at each call; -1 means that the device is no longer listed.
int TVirtualPad::DeviceIndex() const {
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == Id) return i;
    return -1;
}

// A null Joystick marks a pad already unplugged, so the destructor does nothing after an explicit
// call.
void TVirtualPad::Unplug() {
    if (Joystick == nullptr) return;
    const int index = DeviceIndex();
    SDL_GameControllerClose(Controller);
    Controller = nullptr;
    Joystick = nullptr;
    if (index >= 0) SDL_JoystickDetachVirtual(index);
}

void TVirtualPad::Set(SDL_GameControllerButton button, bool down) {
    const SDL_GameControllerButtonBind bind =
        SDL_GameControllerGetBindForButton(Controller, button);
    switch (bind.bindType) {
    case SDL_CONTROLLER_BINDTYPE_BUTTON:
        SDL_JoystickSetVirtualButton(Joystick, bind.value.button, down ? 1 : 0);
        break;
    case SDL_CONTROLLER_BINDTYPE_HAT: {
        // A hat holds all its directions in one value, so the others held must be kept: up (1) and
        // right (2) give 3, and releasing up leaves 2. A hat number beyond the array throws.
        Uint8& mask = HatMasks.at(static_cast<std::size_t>(bind.value.hat.hat));
        mask = static_cast<Uint8>(down ? mask | bind.value.hat.hat_mask
                                       : mask & ~bind.value.hat.hat_mask);
        SDL_JoystickSetVirtualHat(Joystick, bind.value.hat.hat, mask);
        break;
    }
    default:
        throw std::runtime_error("the test pad has no such button");
    }
}

void TVirtualPad::Set(SDL_GameControllerAxis axis, Sint16 value) {
    const SDL_GameControllerButtonBind bind = SDL_GameControllerGetBindForAxis(Controller, axis);
    if (bind.bindType != SDL_CONTROLLER_BINDTYPE_AXIS)
        throw std::runtime_error("the test pad has no such axis");
    // Written to the raw axis unscaled; SDL applies the mapping's range or inversion when the
    // controller is read.
    SDL_JoystickSetVirtualAxis(Joystick, bind.value.axis, value);
}

void TVirtualPad::SetRawButton(int button, bool down) {
    SDL_JoystickSetVirtualButton(Joystick, button, down ? 1 : 0);
}

} // namespace vostral::test
