// The sound module's entry: the only symbol it exports.
#include "SoundModule.h"
#include "Sound.h"

extern "C" __attribute__((visibility("default"))) vostral::ISoundPlayers*
VostralMakeSoundPlayers() {
    return new vostral::TSoundPlayers();
}
