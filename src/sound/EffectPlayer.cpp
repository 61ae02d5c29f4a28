#include "EffectPlayer.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cstring>

namespace vostral {
namespace {

// The effect in the mixer's own format, in a buffer just its size. The mixer's loader keeps
// the buffer its conversion worked in, several times the sound (700 KB for the click of a
// capture instead of 160); sounds at the device's rate and sample format are laid out here
// instead, the others converted by the mixer and copied out.
struct TExactSound {
    Uint8* Bytes = nullptr;
    Uint32 Length = 0;
};

TExactSound CopySound(const Uint8* bytes, Uint32 length) {
    TExactSound sound{static_cast<Uint8*>(SDL_malloc(length)), length};
    if (sound.Bytes != nullptr) std::memcpy(sound.Bytes, bytes, length);
    return sound;
}

// A sound at the device's rate and sample format, spread over its channels; none if the file
// is in another format.
TExactSound SpreadSound(const SDL_AudioSpec& file, const Uint8* bytes, Uint32 length) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || file.freq != rate ||
        format != AUDIO_S16SYS || file.format != format ||
        (file.channels != 1 && file.channels != channels))
        return {};
    if (file.channels == channels) return CopySound(bytes, length);
    const Uint32 samples = length / sizeof(Sint16);
    const Uint32 size = samples * Uint32(sizeof(Sint16)) * Uint32(channels);
    TExactSound sound{static_cast<Uint8*>(SDL_malloc(size)), size};
    if (sound.Bytes == nullptr) return {};
    for (Uint32 i = 0; i < samples; ++i)
        for (int side = 0; side < channels; ++side)
            std::memcpy(sound.Bytes + (i * Uint32(channels) + Uint32(side)) * sizeof(Sint16),
                        bytes + i * sizeof(Sint16), sizeof(Sint16));
    return sound;
}

TExactSound LoadSound(const std::string& fileName) {
    SDL_AudioSpec layout{};
    Uint8* bytes = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(fileName.c_str(), &layout, &bytes, &length) != nullptr) {
        const TExactSound sound = SpreadSound(layout, bytes, length);
        SDL_FreeWAV(bytes);
        if (sound.Bytes != nullptr) return sound;
    }
    Mix_Chunk* converted = Mix_LoadWAV(fileName.c_str());
    if (converted == nullptr) return {};
    const TExactSound sound = CopySound(converted->abuf, converted->alen);
    Mix_FreeChunk(converted);
    return sound;
}

} // namespace

void TEffectPlayer::Open() {
    if (!IsEnabled || Chunk != nullptr) return;
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
        IsEnabled = false;
        Reason = "no audio device";
        return;
    }
    const TExactSound sound = LoadSound(FileName);
    if (sound.Bytes != nullptr) Chunk = Mix_QuickLoad_RAW(sound.Bytes, sound.Length);
    if (Chunk == nullptr) {
        if (sound.Bytes != nullptr) SDL_free(sound.Bytes);
        IsEnabled = false;
        Reason = FileName + ": " + Mix_GetError();
        return;
    }
    Samples = sound.Bytes;
}

void TEffectPlayer::Close() {
    if (Chunk == nullptr) return;
    Mix_FreeChunk(Chunk); // stops the channel first if it plays this chunk
    Chunk = nullptr;
    // The chunk was made over these bytes and leaves them to their owner.
    SDL_free(Samples);
    Samples = nullptr;
}

void TEffectPlayer::Play() {
    if (!Usable() || Playing()) return;
    Mix_Volume(Channel, MixerVolume);
    Mix_PlayChannel(Channel, Chunk, 0);
}

void TEffectPlayer::SetGain(double gain) {
    MixerVolume = static_cast<int>(MIX_MAX_VOLUME * std::clamp(gain, 0.0, 1.0) + 0.5);
    if (Usable()) Mix_Volume(Channel, MixerVolume);
}

bool TEffectPlayer::Playing() const {
    return Usable() && Mix_Playing(Channel) != 0;
}

} // namespace vostral
