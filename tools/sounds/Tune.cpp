#include "Tune.h"

#include "Score.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vostral::sounds {
namespace {

constexpr double BeatsPerMinute = 126;
constexpr int Bars = 32;
constexpr std::uint32_t TicksPerEighth = TicksPerQuarter / 2;
constexpr std::uint32_t TicksPerSixteenth = TicksPerQuarter / 4;
constexpr std::uint32_t EndTick = Bars * EighthsPerBar * TicksPerEighth;

// General MIDI programs (counted from 0) and controllers.
constexpr int StringEnsemble2 = 49, FingeredBass = 33, Shakuhachi = 77, Koto = 107, Taiko = 116;
constexpr int Volume = 7, Pan = 10, Reverb = 91, Chorus = 93;
constexpr int DrumChannel = 9;
// General MIDI percussion keys.
constexpr int Kick = 36, HandClap = 39, ClosedHat = 42, HighWoodBlock = 76, LowWoodBlock = 77;

// The form is A A' B A: a theme in D minor on the min'yo scale (D F G A C), its answer that
// climbs an octave, a livelier middle part that turns towards A major, and the theme again,
// whose last bar leads back to the first.
constexpr std::string_view ThemeChords = "Dm | C | Bb | C | Dm | F | C | Dm";
constexpr std::string_view MiddleChords = "Bb | C | Dm | Dm | Bb | C | A | A";

constexpr std::string_view Theme = "D5/3 F5/1 G5/2 A5/2 | G5/3 F5/1 D5/2 C5/2 |"
                                   "D5/3 F5/1 D5/2 C5/2 | A4/4 C5/2 D5/2 |"
                                   "F5/3 G5/1 A5/2 C6/2 | D6/3 C6/1 A5/2 G5/2 |"
                                   "A5/2 G5/2 F5/2 D5/1 C5/1 | D5/6 r/2";
constexpr std::string_view Answer = "D5/3 F5/1 G5/2 A5/2 | G5/3 F5/1 D5/2 C5/2 |"
                                    "D5/3 F5/1 D5/2 C5/2 | A4/4 C5/2 D5/2 |"
                                    "F5/3 G5/1 A5/2 C6/2 | D6/3 F6/1 D6/2 C6/2 |"
                                    "A5/3 G5/1 A5/2 C6/2 | D6/6 r/2";
constexpr std::string_view Middle = "D5/1 F5/1 r/1 F5/1 G5/2 F5/2 | C5/1 G5/1 r/1 G5/1 A5/2 G5/2 |"
                                    "A5/1 C6/1 r/1 C6/1 D6/2 C6/2 | A5/4 G5/2 F5/2 |"
                                    "D5/1 F5/1 r/1 F5/1 G5/2 F5/2 | C5/1 G5/1 r/1 G5/1 A5/2 C6/2 |"
                                    "A5/3 G5/1 E5/2 C#5/2 | E5/4 A4/4";

enum TSection { ThemeA, AnswerA, MiddleB, ThemeAgain };
constexpr std::array<TSection, 4> Form{ThemeA, AnswerA, MiddleB, ThemeAgain};
constexpr int SectionBars = 8;

std::string Join(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
    return std::string(a) + " | " + std::string(b) + " | " + std::string(c) + " | " +
           std::string(d);
}

std::uint32_t Ticks(int eighths) {
    return static_cast<std::uint32_t>(eighths) * TicksPerEighth;
}

TSection SectionAt(int eighth) {
    return Form[static_cast<std::size_t>(eighth / (SectionBars * EighthsPerBar))];
}

// The lowest key of pitch class pitchClass at or above lowest.
int KeyFrom(int pitchClass, int lowest) {
    return lowest + ((pitchClass - lowest) % 12 + 12) % 12;
}

TMidiTrack Instrument(std::string_view name, int channel, int program, int volume, int pan,
                      int reverb) {
    TMidiTrack track;
    track.Name(name);
    if (channel != DrumChannel) track.ProgramChange(channel, program);
    track.Controller(channel, Volume, volume);
    track.Controller(channel, Pan, pan);
    track.Controller(channel, Reverb, reverb);
    track.Controller(channel, Chorus, 0);
    track.End(EndTick);
    return track;
}

TMidiTrack ConductorTrack() {
    TMidiTrack track;
    track.Name("Vostral");
    track.TimeSignature(4, 2);
    track.Tempo(BeatsPerMinute);
    track.End(EndTick);
    return track;
}

TMidiTrack MelodyTrack() {
    auto track = Instrument("Shakuhachi", 0, Shakuhachi, 112, 64, 56);
    for (const auto& note : ParseVoice(Join(Theme, Answer, Middle, Theme))) {
        // Notes on the beat a little stronger; long notes breathe out before the next one.
        const int velocity = note.Start % 2 == 0 ? 100 : 88;
        track.Note(0, Ticks(note.Start), Ticks(note.Eighths) - 24, note.Key, velocity);
    }
    return track;
}

const std::vector<TChord>& Chords() {
    static const auto chords =
        ParseChords(Join(ThemeChords, ThemeChords, MiddleChords, ThemeChords));
    return chords;
}

// Koto: the chord broken upwards and back, in eighths, each string left to ring.
TMidiTrack KotoTrack() {
    auto track = Instrument("Koto", 1, Koto, 92, 40, 64);
    for (const auto& chord : Chords()) {
        const int root = KeyFrom(chord.Root, 55);
        const std::array<int, 8> pattern{0,  7, 12, 12 + chord.Third(), 19, 12 + chord.Third(),
                                         12, 7};
        for (int i = 0; i < chord.Eighths; ++i) {
            const int velocity = i == 0 ? 78 : (i % 2 == 0 ? 64 : 56);
            track.Note(1, Ticks(chord.Start + i), Ticks(std::min(2, chord.Eighths - i)),
                       root + pattern[static_cast<std::size_t>(i)], velocity);
        }
    }
    return track;
}

// Bass: root and fifth, a dotted rhythm in the theme and running eighths in the middle part.
TMidiTrack BassTrack() {
    auto track = Instrument("Bass", 2, FingeredBass, 104, 64, 16);
    struct TStep {
        int At, Eighths, Interval;
    };
    static constexpr std::array<TStep, 4> Dotted{{{0, 3, 0}, {3, 1, 0}, {4, 2, 7}, {6, 2, 12}}};
    static constexpr std::array<TStep, 8> Running{
        {{0, 1, 0}, {1, 1, 0}, {2, 1, 12}, {3, 1, 0}, {4, 1, 7}, {5, 1, 0}, {6, 1, 12}, {7, 1, 7}}};
    for (const auto& chord : Chords()) {
        const int root = KeyFrom(chord.Root, 33);
        const bool running = SectionAt(chord.Start) == MiddleB;
        const auto play = [&](const auto& steps) {
            for (const auto& step : steps) {
                if (step.At >= chord.Eighths) break;
                const int velocity = step.At == 0 ? 100 : 84;
                track.Note(2, Ticks(chord.Start + step.At), Ticks(step.Eighths) - 30,
                           root + step.Interval, velocity);
            }
        };
        if (running)
            play(Running);
        else
            play(Dotted);
    }
    return track;
}

// Strings hold the chords under the answer and the middle part, and rest under the theme.
TMidiTrack StringsTrack() {
    auto track = Instrument("Strings", 3, StringEnsemble2, 76, 88, 72);
    for (const auto& chord : Chords()) {
        const TSection section = SectionAt(chord.Start);
        if (section != AnswerA && section != MiddleB) continue;
        const int root = KeyFrom(chord.Root, 53);
        for (const int interval : {0, chord.Third(), 7})
            track.Note(3, Ticks(chord.Start), Ticks(chord.Eighths) - 12, root + interval, 48);
    }
    return track;
}

// Taiko: a stroke that opens each section and its second half, steady beats in the middle part
// and a roll that leads out of it.
TMidiTrack TaikoTrack() {
    auto track = Instrument("Taiko", 4, Taiko, 96, 64, 40);
    constexpr int Key = 43;
    for (int bar = 0; bar < Bars; ++bar) {
        const std::uint32_t start = Ticks(bar * EighthsPerBar);
        const TSection section = SectionAt(bar * EighthsPerBar);
        const int inSection = bar % SectionBars;
        if (section == MiddleB) {
            track.Note(4, start, TicksPerQuarter, Key, inSection == 0 ? 116 : 88);
            if (inSection < 7) track.Note(4, start + 2 * TicksPerQuarter, TicksPerQuarter, Key, 72);
        } else if (inSection == 0 || inSection == 4) {
            track.Note(4, start, TicksPerQuarter, Key, inSection == 0 ? 112 : 92);
        }
        if (section == MiddleB && inSection == 7) {
            for (int i = 0; i < 8; ++i)
                track.Note(4,
                           start + 2 * TicksPerQuarter +
                               static_cast<std::uint32_t>(i) * TicksPerSixteenth,
                           TicksPerSixteenth, Key, 64 + 8 * i);
        }
    }
    return track;
}

// One percussion instrument's part in a bar: sixteen steps, "x" strong, "o" soft, "." silent.
void Pattern(TMidiTrack& track, int bar, int key, std::string_view steps, int strong, int soft) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == '.') continue;
        const std::uint32_t tick =
            Ticks(bar * EighthsPerBar) + static_cast<std::uint32_t>(i) * TicksPerSixteenth;
        track.Note(DrumChannel, tick, TicksPerSixteenth, key, steps[i] == 'x' ? strong : soft);
    }
}

TMidiTrack PercussionTrack() {
    auto track = Instrument("Percussion", DrumChannel, 0, 88, 64, 32);
    for (int bar = 0; bar < Bars; ++bar) {
        const TSection section = SectionAt(bar * EighthsPerBar);
        const bool lastOfSection = bar % SectionBars == SectionBars - 1;
        if (section == MiddleB) {
            Pattern(track, bar, Kick, "x.....x.x.......", 86, 0);
            Pattern(track, bar, HandClap, "....x.......x...", 60, 0);
            Pattern(track, bar, ClosedHat, "xooxxooxxooxxoox", 44, 28);
        } else {
            Pattern(track, bar, Kick, "x.......x.......", 80, 0);
            Pattern(track, bar, ClosedHat, "x.o.x.o.x.o.x.o.", 44, 30);
        }
        // The wood block marks the back beats; at the end of a section it runs into the next.
        Pattern(track, bar, HighWoodBlock, lastOfSection ? "....x...x.o.xoxo" : "....x.......x...",
                72, 52);
        if (section == AnswerA) Pattern(track, bar, LowWoodBlock, "..........o..o..", 0, 50);
    }
    return track;
}

} // namespace

std::vector<TMidiTrack> ComposeTune() {
    return {ConductorTrack(), MelodyTrack(), KotoTrack(),      BassTrack(),
            StringsTrack(),   TaikoTrack(),  PercussionTrack()};
}

} // namespace vostral::sounds
