// The sound module's entry: the only symbol it exports.
#include "SoundModule.h"
#include "Sound.h"

#include <cstring>

extern "C" __attribute__((visibility("default"))) vostral::ISoundPlayers*
VostralMakeSoundPlayers(const char* wanted) {
    if (std::strcmp(wanted, vostral::SoundPlayersInterface) != 0) return nullptr;
    return new vostral::TSoundPlayers();
}
