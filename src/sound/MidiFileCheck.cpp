/*
 * Loads a MIDI file into memory and walks its whole structure before anyone plays it. The header
 * gives the number of tracks, then the chunks are taken in file order until that many track chunks
 * have been found. Each track is walked event by event through a reader of its own, confined to
 * that chunk, so a wrong length inside a track cannot run into the next one. The first failure
 * ends the check with a reason.
 */
#include "MidiFileCheck.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace vostral {
namespace {

// Reads through the bytes of a file, failing softly at the end.
class TReader {
public:
    // Covers the bytes from "from" up to but not including "to". Only a reference is kept, so the
    // vector must outlive the reader and stay unchanged; copying a reader copies just its
    // position.
    TReader(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t to)
        : Bytes(bytes), At(from), End(to) {}

    bool Byte(std::uint8_t& value) {
        if (At >= End) return false;
        value = Bytes[At++];
        return true;
    }
    bool BigEndian(std::uint32_t& value, int size) {
        value = 0;
        for (int i = 0; i < size; ++i) {
            std::uint8_t byte = 0;
            if (!Byte(byte)) return false;
            value = (value << 8) | byte;
        }
        return true;
    }
    // A variable-length quantity: seven bits a byte, at most four bytes.
    bool VariableLength(std::uint32_t& value) {
        // The high bit of a byte says that another follows: 0x81 0x48 gives 1 * 128 + 72 = 200. A
        // fourth byte with that bit still set is refused.
        value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t byte = 0;
            if (!Byte(byte)) return false;
            value = (value << 7) | (byte & 0x7FU);
            if ((byte & 0x80U) == 0) return true;
        }
        return false;
    }
    bool Skip(std::uint32_t count) {
        // Compared with what is left, because At + count could wrap around; At never passes End,
        // so the subtraction cannot.
        if (count > End - At) return false;
        At += count;
        return true;
    }
    bool Tag(const char* tag) {
        for (int i = 0; i < 4; ++i) {
            std::uint8_t byte = 0;
            if (!Byte(byte) || byte != static_cast<std::uint8_t>(tag[i])) return false;
        }
        return true;
    }
    std::size_t Position() const { return At; }

private:
    const std::vector<std::uint8_t>& Bytes;
    std::size_t At, End;
};

// The events of one track, up to its End of Track.
bool IsWellFormedTrack(TReader track) {
    std::uint8_t runningStatus = 0;
    for (;;) {
        std::uint32_t delta = 0;
        std::uint8_t status = 0;
        if (!track.VariableLength(delta) || !track.Byte(status)) return false;
        if (status == 0xFF) { // meta event
            std::uint8_t type = 0;
            std::uint32_t length = 0;
            if (!track.Byte(type) || !track.VariableLength(length) || !track.Skip(length))
                return false;
            if (type == 0x2F) return true;
            // Running status does not carry over a meta or exclusive event, so the next event must
            // bring its own status byte.
            runningStatus = 0;
        } else if (status == 0xF0 || status == 0xF7) { // system exclusive
            std::uint32_t length = 0;
            if (!track.VariableLength(length) || !track.Skip(length)) return false;
            runningStatus = 0;
        } else if (status >= 0xF1) {
            return false; // real-time and common messages do not belong in a file
        } else {
            std::uint32_t dataBytes = 2;
            if (status < 0x80) { // running status: the byte read is the first data byte
                if (runningStatus == 0) return false;
                status = runningStatus;
                dataBytes = 1;
            }
            const auto kind = static_cast<std::uint8_t>(status & 0xF0U);
            // These kinds have one data byte, so under running status none is left to read: after
            // 0xC0 0x05, a later event's lone 0x07 is complete.
            if (kind == 0xC0 || kind == 0xD0) --dataBytes; // program change, channel pressure
            for (std::uint32_t i = 0; i < dataBytes; ++i) {
                std::uint8_t data = 0;
                if (!track.Byte(data) || data >= 0x80) return false;
            }
            runningStatus = status;
        }
    }
}

} // namespace

bool ReadMidiFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& why) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        why = "cannot be read";
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    TReader reader(bytes, 0, bytes.size());
    std::uint32_t headerLength = 0;
    std::uint32_t format = 0;
    std::uint32_t tracks = 0;
    // The length must be at least 6 for the subtraction below; format and track count use up 4 of
    // those bytes, and a longer header is skipped to its end.
    if (!reader.Tag("MThd") || !reader.BigEndian(headerLength, 4) || headerLength < 6 ||
        !reader.BigEndian(format, 2) || !reader.BigEndian(tracks, 2) ||
        !reader.Skip(headerLength - 4)) {
        why = "not a standard MIDI file";
        return false;
    }
    if (format > 2 || tracks == 0) {
        why = "unknown MIDI file format";
        return false;
    }
    for (std::uint32_t found = 0; found < tracks;) {
        const std::size_t chunk = reader.Position();
        std::uint32_t length = 0;
        // A second reader looks at the tag, since a mismatch stops partway through it, while the
        // main reader must land exactly on the next chunk.
        TReader type(bytes, chunk, bytes.size());
        if (!reader.Skip(4) || !reader.BigEndian(length, 4) || !reader.Skip(length)) {
            why = "the MIDI file is cut short";
            return false;
        }
        if (!type.Tag("MTrk")) continue; // chunks of unknown kinds are passed over
        if (!IsWellFormedTrack(TReader(bytes, chunk + 8, chunk + 8 + length))) {
            why = "MIDI track " + std::to_string(found + 1) + " is damaged";
            return false;
        }
        ++found;
    }
    return true;
}

} // namespace vostral
