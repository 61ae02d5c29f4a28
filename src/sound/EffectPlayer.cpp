#include "EffectPlayer.h"

#include <SDL_mixer.h>

namespace vostral {

void TEffectPlayer::Open() {
    if (!IsEnabled || Chunk != nullptr) return;
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
        IsEnabled = false;
        Reason = "no audio device";
        return;
    }
    Chunk = Mix_LoadWAV(FileName.c_str());
    if (Chunk == nullptr) {
        IsEnabled = false;
        Reason = FileName + ": " + Mix_GetError();
    }
}

void TEffectPlayer::Close() {
    if (Chunk == nullptr) return;
    Mix_FreeChunk(Chunk); // stops the channel first if it plays this chunk
    Chunk = nullptr;
}

void TEffectPlayer::Play() {
    if (!Usable() || Playing()) return;
    Mix_PlayChannel(Channel, Chunk, 0);
}

bool TEffectPlayer::Playing() const {
    return Usable() && Mix_Playing(Channel) != 0;
}

} // namespace vostral
