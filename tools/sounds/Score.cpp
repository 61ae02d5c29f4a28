/*
 * Turns the score's text into timed notes and chords. Both parsers split the text into tokens that
 * are views into the caller's string, then walk them while counting eighths from the start of the
 * tune. Voices state each length and are checked bar by bar; chords state none and get theirs by
 * dividing the bar. Anything malformed ends in an std::invalid_argument that quotes the offending
 * text.
 */
#include "Score.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace vostral::sounds {
namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view token) {
    throw std::invalid_argument(std::string(what) + ": \"" + std::string(token) + "\"");
}

// Splits at blanks; "|" comes out as a token of its own.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ' || text[at] == '\n') {
            ++at;
            continue;
        }
        if (text[at] == '|') {
            tokens.push_back(text.substr(at, 1));
            ++at;
            continue;
        }
        // A bar line ends a token even without a blank before it. For the last token the search
        // finds nothing, and substr cuts the oversized count down to what is left.
        const std::size_t end = text.find_first_of(" \n|", at);
        tokens.push_back(text.substr(at, end - at));
        at = end == std::string_view::npos ? text.size() : end;
    }
    return tokens;
}

// Semitones of a note name with its accidental above the C of its octave (-1 for "Cb", 12 for
// "B#"), and how many characters it took.
int SemitonesAboveC(std::string_view text, std::size_t& used) {
    static constexpr int Naturals[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') Fail("not a note name", text);
    int semitones = Naturals[text[0] - 'A'];
    used = 1;
    if (text.size() > 1 && (text[1] == '#' || text[1] == 'b')) {
        semitones += text[1] == '#' ? 1 : -1;
        used = 2;
    }
    return semitones;
}

// Keeps the position within a voice and checks at each bar line that the bar is exactly full, so a
// wrong length is reported in its own bar instead of shifting all that follows.
class TBarCounter {
public:
    explicit TBarCounter(std::string_view text) : Text(text) {}
    void Close() {
        if (InBar != EighthsPerBar)
            Fail("bar " + std::to_string(Bar + 1) + " has " + std::to_string(InBar) +
                     " eighths, not " + std::to_string(EighthsPerBar),
                 Text);
        ++Bar;
        InBar = 0;
    }
    void Add(int eighths) { InBar += eighths; }
    int Now() const { return Bar * EighthsPerBar + InBar; }

private:
    std::string_view Text;
    int Bar = 0;
    int InBar = 0;
};

} // namespace

// The octave must be the whole rest of the text, so "C" and "C4x" both throw. "Bb1" gives 12 * 2 +
// 10 = 34. An accidental may cross the octave: "Cb4" is 59, one below C4.
int ParsePitch(std::string_view text) {
    std::size_t used = 0;
    const int semitones = SemitonesAboveC(text, used);
    int octave = 0;
    const auto rest = text.substr(used);
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), octave);
    if (error != std::errc() || end != rest.data() + rest.size() || octave < 0 || octave > 8)
        Fail("not a pitch", text);
    return 12 * (octave + 1) + semitones;
}

std::vector<TScoreNote> ParseVoice(std::string_view text) {
    std::vector<TScoreNote> notes;
    TBarCounter bars(text);
    for (const auto token : Tokens(text)) {
        if (token == "|") {
            bars.Close();
            continue;
        }
        const std::size_t slash = token.find('/');
        if (slash == std::string_view::npos) Fail("a note needs its length", token);
        int eighths = 0;
        const auto length = token.substr(slash + 1);
        const auto [end, error] =
            std::from_chars(length.data(), length.data() + length.size(), eighths);
        if (error != std::errc() || end != length.data() + length.size() || eighths < 1)
            Fail("not a length", token);
        const auto pitch = token.substr(0, slash);
        // The start is read before the length is added. In "D5/3 F5/1" the notes start at 0 and 3.
        // A rest adds its length but no note.
        if (pitch != "r") notes.push_back({bars.Now(), eighths, ParsePitch(pitch)});
        bars.Add(eighths);
    }
    // The last bar has no bar line after it, so it is closed here. A trailing "|" would leave an
    // empty bar, which throws.
    bars.Close();
    return notes;
}

std::vector<TChord> ParseChords(std::string_view text) {
    std::vector<TChord> chords;
    std::vector<std::string_view> bar;
    int start = 0;
    const auto closeBar = [&] {
        // The empty check comes first, as the remainder would otherwise divide by zero. Three
        // chords throw, since 8 eighths don't split evenly.
        if (bar.empty() || EighthsPerBar % static_cast<int>(bar.size()) != 0)
            Fail("a bar needs one, two or four chords", text);
        const int eighths = EighthsPerBar / static_cast<int>(bar.size());
        for (const auto symbol : bar) {
            std::size_t used = 0;
            // Wraps the root into 0 to 11: "Cb" goes from -1 to 11 and "B#" from 12 to 0.
            const int root = (SemitonesAboveC(symbol, used) + 12) % 12;
            const auto quality = symbol.substr(used);
            if (quality != "" && quality != "m") Fail("unknown chord", symbol);
            chords.push_back({start, eighths, root, quality == "m"});
            // Runs on across bars: "Dm | Bb A" gives starts 0, 8 and 12.
            start += eighths;
        }
        bar.clear();
    };
    for (const auto token : Tokens(text)) {
        if (token == "|")
            closeBar();
        else
            bar.push_back(token);
    }
    closeBar();
    return chords;
}

} // namespace vostral::sounds
