/*
 * Keeps the full name of a table row beside its short field, and stores those names as a version
 * byte followed by entries of row key, length and text. CleanName is the one gate: KeepFullName
 * passes new text through it, and ReadEntry accepts a stored name only if it comes out unchanged.
 * An empty full name means there is none, and EncodeFullNames skips it. AttachFullNames finds rows
 * by key, so the record's rows must be in place before it runs.
 */
#include "FullNames.h"

#include "RowKey.h"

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
    // text must not be empty, since its first byte is read without a check.
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // Only the second byte's range is narrowed, and that is enough to settle the special
        // cases. ED A0 80 would be the surrogate U+D800 and fails because A0 is above 9F.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size is tested first, so a character cut short at the end is not read past.
    if (text.size() < length || !Continues(at(1), low, high)) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (!Continues(at(i))) return 0;
    return length;
}

// C0 controls, DEL and the C1 controls (U+0080 to U+009F, two bytes C2 80 to C2 9F).
bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) return lead < 0x20 || lead == 0x7F;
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
        // Stopping here, rather than trying the next character, keeps the result a beginning of
        // the name: a shorter character further on cannot slip into the space left.
        if (length + character.size() > MaxFullName) break;
        std::copy(character.begin(), character.end(), out.begin() + static_cast<long>(length));
        length += character.size();
    }
    out[length] = '\0';
    return length;
}

struct TStoredName {
    TRowKey Row;
    // A view, not a copy: the bytes it was read from must outlive the entry.
    std::string_view FullName;
};

TStoredName ReadEntry(TByteCursor& in) {
    TStoredName entry;
    entry.Row = ReadRowKey(in);
    const std::size_t fullLength = in.Byte();
    if (fullLength == 0 || fullLength > MaxFullName) in.Fail();
    entry.FullName = TextOf(in.Take(fullLength));
    // Only a name that KeepFullName would keep as it is.
    std::array<char, THiScore::FullNameBytes> clean{};
    // This also refuses a stored name with a NUL or a control character inside, because CleanName
    // would shorten it.
    if (in.Good() &&
        std::string_view(clean.data(), CleanName(entry.FullName, clean)) != entry.FullName)
        in.Fail();
    return entry;
}

} // namespace

void KeepFullName(THiScore& record, int table, int row, std::string_view text,
                  TShiftJisCodec& codec) {
    auto& fullName = record.FullName[Index(table)][Index(row)];
    const std::size_t length = CleanName(text, fullName);
    std::array<char, TShiftJisCodec::MaxNameUtf8> field{};
    const std::size_t fieldLength = codec.DecodeName(record.Name[Index(table)][Index(row)], field);
    // A full name that says the same as the decoded field is dropped, so the field must be written
    // before this is called.
    if (std::string_view(fullName.data(), length) == std::string_view(field.data(), fieldLength))
        fullName[0] = '\0';
}

std::string_view FullNameOf(const THiScore& record, int table, int row) {
    const auto& field = record.FullName[Index(table)][Index(row)];
    const auto end = std::find(field.begin(), field.end(), '\0');
    // The view points into record and holds only while that row's name is left alone.
    return {field.data(), static_cast<std::size_t>(end - field.begin())};
}

std::size_t EncodeFullNames(const THiScore& record, TFullNamesImage& image) {
    std::size_t length = 0;
    const auto put = [&](std::string_view bytes) {
        std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<long>(length));
        length += bytes.size();
    };
    image[length++] = TFullNamesFormat::Version;
    for (int m = 0; m < THiScore::Tables; ++m) {
        for (int r = 0; r < THiScore::Rows; ++r) {
            const std::string_view fullName = FullNameOf(record, m, r);
            if (fullName.empty()) continue;
            length += PutRowKey(record, m, r, std::span(image).subspan(length));
            // The length goes before the text, so ReadEntry knows where the next entry starts.
            image[length++] = static_cast<std::uint8_t>(fullName.size());
            put(fullName);
        }
    }
    return length;
}

bool AttachFullNames(THiScore& record, std::span<const std::uint8_t> stored) {
    // A NUL in the first byte is enough to empty a name, as FullNameOf stops there.
    for (auto& table : record.FullName)
        for (auto& name : table)
            name[0] = '\0';
    // All entries are checked before one is attached, so a damaged value leaves every full name
    // empty.
    TByteCursor check(stored);
    if (check.Byte() != TFullNamesFormat::Version) return false;
    while (check.Good() && !check.AtEnd())
        ReadEntry(check);
    if (!check.Good()) return false;

    TByteCursor in(stored);
    in.Byte();
    while (!in.AtEnd()) {
        const TStoredName entry = ReadEntry(in);
        for (std::size_t r = 0; r < THiScore::Rows; ++r) {
            const std::size_t m = entry.Row.Table;
            // A row already given a name is passed over, so two rows with the same key each get
            // their own entry, in stored order.
            if (RowKeyMatches(entry.Row, record, m, r) && record.FullName[m][r][0] == '\0') {
                CleanName(entry.FullName, record.FullName[m][r]);
                break;
            }
        }
    }
    return true;
}

} // namespace vostral
