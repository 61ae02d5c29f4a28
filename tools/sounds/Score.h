// The tune is written as text, one line of bars per voice, so that it reads like a score:
//   "D5/3 F5/1 G5/2 A5/2 | r/8"   notes and rests ("r") with their lengths in eighths
//   "Dm | C | Bb A"               chords, a bar shared evenly among the chords in it
// A bar that does not add up to a whole bar is a mistake in the score and throws.
#pragma once

#include <string_view>
#include <vector>

namespace vostral::sounds {

constexpr int EighthsPerBar = 8;

struct TScoreNote {
    int Start;   // in eighths from the start of the tune
    int Eighths; // length
    int Key;     // MIDI key, C4 = 60
};

struct TChord {
    int Start, Eighths;
    int Root; // pitch class, C = 0
    bool Minor;

    int Third() const { return Minor ? 3 : 4; }
};

// A pitch such as "C4", "F#5" or "Bb1" as a MIDI key.
int ParsePitch(std::string_view text);
// The notes of a voice; rests leave gaps.
std::vector<TScoreNote> ParseVoice(std::string_view text);
std::vector<TChord> ParseChords(std::string_view text);

} // namespace vostral::sounds
