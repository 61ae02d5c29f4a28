/*
 * Turns a typed name into clean UTF-8 beside its row, packs the names that rows know into one byte
 * value, and hands them back to matching rows. CleanName is the common filter: KeepFullName runs
 * it on typed text, and ReadEntry runs it again to refuse stored text that it would alter.
 * EncodeFullNames writes the fields in the order in which ReadEntry takes them through TCursor, so
 * the two must change together. AttachFullNames compares scores, dates, times and name fields, so
 * the record needs those in place first.
 */
#include "FullNames.h"

#include "LittleEndian.h"

#include <algorithm>

namespace vostral {

namespace {

constexpr std::size_t MaxFullName = THiScore::FullNameBytes - 1; // one byte stays for the NUL

std::size_t Index(int i) {
    return static_cast<std::size_t>(i);
}

bool Continues(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

// The length of the well-formed UTF-8 character at the start of text, or 0 if its bytes are
// not one (a stray continuation, an overlong form, a surrogate, beyond U+10FFFF, cut short).
std::size_t CharacterLength(std::string_view text) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    // Only the second byte's range depends on the lead: E0 needs A0 or more and F0 needs 90 or
    // more to rule out overlong forms, ED stops at 9F to rule out surrogates, and F4 stops at 8F
    // to stay within U+10FFFF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size test comes first because at(1) would read past the end of a text cut short.
    if (text.size() < length || !Continues(at(1), low, high)) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!Continues(at(i))) return 0;
    return length;
}

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, two bytes C2 80 to C2 9F).
bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
    // The character is already known to be well formed, so a lead of C2 has a second byte of at
    // least 80 and only the upper bound needs a test.
    return lead == 0xC2 && static_cast<unsigned char>(character[1]) <= 0x9F;
}

// text as a full name: up to its NUL, without control characters, "?" for each byte that is
// not UTF-8, cut at a character. Returns the length written into out.
std::size_t CleanName(std::string_view text, std::array<char, THiScore::FullNameBytes>& out) {
    std::size_t length = 0;
    while (!text.empty() && text[0] != '\0') {
        std::size_t taken = CharacterLength(text);
        std::string_view character = text.substr(0, taken);
        if (taken == 0) {
            taken = 1;
            character = "?";
        }
        text.remove_prefix(taken);
        if (IsControl(character)) continue;
        // Stops for good rather than skipping, so that no shorter character from further on closes
        // the gap: with 94 bytes written, a two-byte character ends the name at 94.
        if (length + character.size() > MaxFullName) break;
        std::copy(character.begin(), character.end(), out.begin() + static_cast<long>(length));
        length += character.size();
    }
    out[length] = '\0';
    return length;
}

// Reads the stored form byte by byte; Fail marks it damaged and every later read gives zero.
class TCursor {
public:
    explicit TCursor(std::span<const std::uint8_t> bytes) : Bytes(bytes) {}
    bool AtEnd() const { return Position == Bytes.size(); }
    bool Good() const { return !Damaged; }
    std::span<const std::uint8_t> Take(std::size_t count) {
        // Position never passes the end, so the subtraction cannot wrap. A failed take leaves
        // Position where it was, so AtEnd may stay false for ever and a loop over unchecked bytes
        // must test Good as well.
        if (Damaged || Bytes.size() - Position < count) {
            Damaged = true;
            return {};
        }
        const auto taken = Bytes.subspan(Position, count);
        Position += count;
        return taken;
    }
    std::uint8_t Byte() {
        const auto b = Take(1);
        return b.empty() ? 0 : b[0];
    }
    void Fail() { Damaged = true; }

private:
    std::span<const std::uint8_t> Bytes;
    std::size_t Position = 0;
    bool Damaged = false;
};

std::string_view Text(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

struct TStoredName {
    std::size_t Table = 0;
    std::int32_t Point = 0;
    std::uint64_t DateBits = 0;
    std::int32_t Time = 0;
    // Both names are views into the stored bytes, so an entry must not outlive them.
    std::string_view Name;
    std::string_view FullName;
};

// Reads on after a failure instead of returning early, so the entry means something only while
// in.Good() holds; until then Table may be out of range and must not be used as an index.
TStoredName ReadEntry(TCursor& in) {
    TStoredName entry;
    entry.Table = in.Byte();
    if (entry.Table >= THiScore::Tables) in.Fail();
    const auto numbers = in.Take(16);
    if (!numbers.empty()) {
        entry.Point = GetInt32(numbers, 0);
        entry.DateBits = DoubleBits(GetDouble(numbers, 4));
        entry.Time = GetInt32(numbers, 12);
    }
    const std::size_t nameLength = in.Byte();
    if (nameLength > THiScore::NameBytes) in.Fail();
    entry.Name = Text(in.Take(nameLength));
    const std::size_t fullLength = in.Byte();
    if (fullLength == 0 || fullLength > MaxFullName) in.Fail();
    entry.FullName = Text(in.Take(fullLength));
    // Only a name that KeepFullName would keep as it is.
    std::array<char, THiScore::FullNameBytes> clean{};
    // The lengths count too: a NUL inside the stored name makes the cleaned copy shorter, which
    // fails the entry.
    if (in.Good() &&
        std::string_view(clean.data(), CleanName(entry.FullName, clean)) != entry.FullName)
        in.Fail();
    return entry;
}

bool Matches(const TStoredName& entry, const THiScore& record, std::size_t m, std::size_t r) {
    // Comparing the date's bits lets even a NaN match itself, which == on doubles would refuse.
    return entry.Table == m && entry.Point == record.Point[m][r] &&
           entry.DateBits == DoubleBits(record.Date[m][r]) && entry.Time == record.Time[m][r] &&
           entry.Name == StoredName(record.Name[m][r]);
}

} // namespace

void KeepFullName(THiScore& record, int table, int row, std::string_view text,
                  TShiftJisCodec& codec) {
    auto& fullName = record.FullName[Index(table)][Index(row)];
    const std::size_t length = CleanName(text, fullName);
    std::array<char, TShiftJisCodec::MaxNameUtf8> field{};
    // The name field must already hold the new name, since it is decoded here for the comparison.
    // "Anna" comes back the same and leaves the full name empty; a name with "ë" comes back
    // different and is kept.
    const std::size_t fieldLength = codec.DecodeName(record.Name[Index(table)][Index(row)], field);
    if (std::string_view(fullName.data(), length) == std::string_view(field.data(), fieldLength))
        fullName[0] = '\0';
}

// The result is a view into the record, good only until that row's full name is written again.
std::string_view FullNameOf(const THiScore& record, int table, int row) {
    const auto& field = record.FullName[Index(table)][Index(row)];
    const auto end = std::find(field.begin(), field.end(), '\0');
    return {field.data(), static_cast<std::size_t>(end - field.begin())};
}

std::size_t EncodeFullNames(const THiScore& record, TFullNamesImage& image) {
    std::size_t length = 0;
    const auto put = [&](std::string_view bytes) {
        std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<long>(length));
        length += bytes.size();
    };
    // The version byte is written even when no row knows a full name, so the length returned is at
    // least 1.
    image[length++] = TFullNamesFormat::Version;
    for (int m = 0; m < THiScore::Tables; ++m) {
        for (int r = 0; r < THiScore::Rows; ++r) {
            const std::string_view fullName = FullNameOf(record, m, r);
            if (fullName.empty()) continue;
            const std::string_view name = StoredName(record.Name[Index(m)][Index(r)]);
            // The row number is not stored: AttachFullNames finds the row by its contents, so a
            // name still reaches a row that has moved to another place.
            image[length++] = static_cast<std::uint8_t>(m);
            PutInt32(image, length, record.Point[Index(m)][Index(r)]);
            PutDouble(image, length + 4, record.Date[Index(m)][Index(r)]);
            PutInt32(image, length + 12, record.Time[Index(m)][Index(r)]);
            length += 16;
            image[length++] = static_cast<std::uint8_t>(name.size());
            put(name);
            image[length++] = static_cast<std::uint8_t>(fullName.size());
            put(fullName);
        }
    }
    return length;
}

bool AttachFullNames(THiScore& record, std::span<const std::uint8_t> stored) {
    // Clearing comes before any check, so a refused value leaves no old names behind.
    for (auto& table : record.FullName)
        for (auto& name : table)
            name[0] = '\0';
    TCursor check(stored);
    if (check.Byte() != TFullNamesFormat::Version) return false;
    while (check.Good() && !check.AtEnd())
        ReadEntry(check);
    if (!check.Good()) return false;

    // The second pass starts only once the whole value has proved good, so damage in the last
    // entry cannot leave the earlier names attached. It can therefore loop on AtEnd alone and use
    // Table as an index.
    TCursor in(stored);
    in.Byte();
    while (!in.AtEnd()) {
        const TStoredName entry = ReadEntry(in);
        for (std::size_t r = 0; r < THiScore::Rows; ++r) {
            // Of two rows alike in all four fields, the first entry fills the upper one and the
            // empty test sends the second entry to the lower. An entry that matches no row is
            // dropped.
            if (Matches(entry, record, entry.Table, r) &&
                record.FullName[entry.Table][r][0] == '\0') {
                CleanName(entry.FullName, record.FullName[entry.Table][r]);
                break;
            }
        }
    }
    return true;
}

} // namespace vostral
