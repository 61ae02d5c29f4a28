// vostral-sound-render FILE SECONDS OUT.wav
//   Plays FILE (the tune, or an effect if it ends in .wav) through the game's sound players
//   on SDL's "disk" audio driver, in real time, and keeps the first SECONDS of
//   what the mixer puts out as a stereo WAV file, for measuring and for looking at, e.g.
//   sox OUT.wav -n stat; sox OUT.wav -n spectrogram -o OUT.png
#include "AudioDevice.h"
#include "EffectPlayer.h"
#include "MusicPlayer.h"

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int BytesPerFrame = vostral::TAudioDevice::Channels * 2;

void AppendLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Wraps the raw samples of the disk driver into a WAV file.
bool WriteWave(const std::filesystem::path& raw, const std::filesystem::path& wave,
               std::uintmax_t bytes) {
    std::ifstream in(raw, std::ios::binary);
    std::vector<char> samples(static_cast<std::size_t>(bytes));
    in.read(samples.data(), static_cast<std::streamsize>(samples.size()));
    samples.resize(static_cast<std::size_t>(in.gcount()));

    const int rate = vostral::TAudioDevice::SampleRate;
    const auto channels = static_cast<std::uint32_t>(vostral::TAudioDevice::Channels);
    std::vector<char> header;
    const auto tag = [&](const char* text) { header.insert(header.end(), text, text + 4); };
    tag("RIFF");
    AppendLittleEndian(header, static_cast<std::uint32_t>(36 + samples.size()), 4);
    tag("WAVE");
    tag("fmt ");
    AppendLittleEndian(header, 16, 4);
    AppendLittleEndian(header, 1, 2);
    AppendLittleEndian(header, channels, 2);
    AppendLittleEndian(header, rate, 4);
    AppendLittleEndian(header, rate * BytesPerFrame, 4);
    AppendLittleEndian(header, BytesPerFrame, 2);
    AppendLittleEndian(header, 16, 2);
    tag("data");
    AppendLittleEndian(header, static_cast<std::uint32_t>(samples.size()), 4);

    std::ofstream out(wave, std::ios::binary | std::ios::trunc);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    out.write(samples.data(), static_cast<std::streamsize>(samples.size()));
    return static_cast<bool>(out.flush());
}

std::uintmax_t SizeOf(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : size;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: vostral-sound-render FILE SECONDS OUT.wav\n";
        return 2;
    }
    const std::string file = argv[1];
    const double seconds = std::atof(argv[2]);
    const std::filesystem::path wave = argv[3];
    if (seconds <= 0) {
        std::cerr << "vostral-sound-render: SECONDS must be a positive number\n";
        return 2;
    }
    const std::filesystem::path raw = wave.string() + ".raw";
    const auto wanted =
        static_cast<std::uintmax_t>(seconds * vostral::TAudioDevice::SampleRate) * BytesPerFrame;

    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    // In real time: the MIDI synthesiser keeps time by the clock, not by the samples it made.
    unsetenv("SDL_DISKAUDIODELAY");
    {
        vostral::TAudioDevice device;
        if (!device.IsOpen()) {
            std::cerr << "vostral-sound-render: cannot open the disk audio driver: "
                      << device.Error() << '\n';
            return 1;
        }
        const bool effect = file.ends_with(".wav");
        vostral::TMusicPlayer music(file);
        vostral::TEffectPlayer sound(file, 0);
        if (effect) {
            sound.Open();
            sound.Play();
        } else {
            music.Open();
            music.WaitForRendering();
            music.Play();
        }
        if (!music.Enabled() || !sound.Enabled()) {
            std::cerr << "vostral-sound-render: " << music.Error() << sound.Error() << '\n';
            return 1;
        }
        while (SizeOf(raw) < wanted)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const bool written = WriteWave(raw, wave, wanted);
    std::filesystem::remove(raw);
    if (!written) {
        std::cerr << "vostral-sound-render: cannot write " << wave << '\n';
        return 1;
    }
    return 0;
}
