#include "ShiftJisCodec.h"

#include "Cp932Table.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#ifndef VOSTRAL_WITHOUT_ICONV
#include <iconv.h>
#endif

namespace vostral {

namespace {

constexpr std::size_t MaxNameText = THiScore::NameBytes - 1; // one byte stays for the NUL

// iconv, where the build has it. The browser edition's C library has no code page 932 in its
// iconv, so the module leaves iconv out (and its other character sets, some 140 KB of tables)
// and always converts with the table.
#ifndef VOSTRAL_WITHOUT_ICONV
void* Open(const char* to, const char* from) {
    const iconv_t descriptor = iconv_open(to, from);
    return descriptor == reinterpret_cast<iconv_t>(-1) ? nullptr : descriptor;
}

void Close(void* descriptor) {
    iconv_close(static_cast<iconv_t>(descriptor));
}

// Converts what it can, as iconv does; after a failure the descriptor is reset for the next call.
std::size_t Convert(void* descriptor, char** in, std::size_t* inLeft, char** out,
                    std::size_t* outLeft) {
    const auto iconvDescriptor = static_cast<iconv_t>(descriptor);
    const std::size_t result = iconv(iconvDescriptor, in, inLeft, out, outLeft);
    if (result == static_cast<std::size_t>(-1)) {
        const int failure = errno;
        iconv(iconvDescriptor, nullptr, nullptr, nullptr, nullptr);
        errno = failure;
    }
    return result;
}
#else
void* Open(const char*, const char*) {
    return nullptr;
}
void Close(void*) {}
std::size_t Convert(void*, char**, std::size_t*, char**, std::size_t*) {
    errno = EILSEQ;
    return static_cast<std::size_t>(-1);
}
#endif

void* OpenCp932(bool toCp932, TCp932Source source) {
    if (source == TCp932Source::OwnTable) return nullptr;
    return toCp932 ? Open("CP932", "UTF-8") : Open("UTF-8", "CP932");
}

// iconv's input pointer is not const-qualified, although it only reads through it.
char* Input(const char* p) {
    return const_cast<char*>(p);
}

// The length of the UTF-8 sequence at the start of text, or 0 if it is not one. iconv
// rejects the overlong forms and surrogates that pass this quick look.
std::size_t Utf8SequenceLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || length > text.size()) return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return 0;
    return length;
}

// The C0 codes, DEL and the C1 codes (U+0080 to U+009F, two bytes in UTF-8).
bool IsControlCharacter(std::string_view character) {
    if (character.size() == 1) {
        const auto byte = static_cast<unsigned char>(character.front());
        return byte < 0x20 || byte == 0x7F;
    }
    return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
           static_cast<unsigned char>(character[1]) < 0xA0;
}

// The code point of a UTF-8 sequence of 2 to 4 bytes as Utf8SequenceLength measured it, or 0
// for an overlong form, a surrogate or one past U+10FFFF, which iconv refuses too.
char32_t Utf8CodePoint(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    char32_t codePoint = lead & (0x7F >> sequence.size());
    for (std::size_t i = 1; i < sequence.size(); ++i)
        codePoint = codePoint << 6 | (static_cast<unsigned char>(sequence[i]) & 0x3F);
    constexpr std::array<char32_t, 5> smallest{0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[sequence.size()] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return codePoint;
}

bool IsLeadByte(unsigned byte) {
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

struct TEncoding {
    std::uint16_t CodePoint;
    std::uint16_t Code; // one byte below 0x100, else lead byte then trail byte
};

// Where several codes read as one character, the one code page 932 writes: the lowest, with
// NEC's selection of IBM's characters (rows 0xED and 0xEE) after IBM's own.
unsigned WriteRank(unsigned code) {
    const unsigned lead = code >> 8;
    return (lead == 0xED || lead == 0xEE ? 0x10000u : 0u) | code;
}

// The encodings, by code point: the decoding table read backwards plus the one-way codes.
// Built once, in static storage, when the first codec that needs it is made.
const std::array<TEncoding, cp932::EncodableCount>& Encodings() {
    static constexpr std::size_t Candidates =
        cp932::SingleByte.size() + cp932::DoubleByte.size() + cp932::OneWayEncodings.size() / 2;
    static std::array<TEncoding, Candidates> all{};
    static std::array<TEncoding, cp932::EncodableCount> table{};
    static const bool built = [] {
        std::size_t count = 0;
        for (unsigned byte = 0x80; byte < 0x100; ++byte)
            if (const auto unit = cp932::SingleByte[byte])
                all[count++] = {unit, static_cast<std::uint16_t>(byte)};
        for (std::size_t i = 0; i < cp932::DoubleByte.size(); ++i) {
            if (const auto unit = cp932::DoubleByte[i]) {
                const auto row = static_cast<unsigned>(i / cp932::TrailCount);
                const unsigned lead =
                    row < 0x9F - 0x81 + 1 ? 0x81 + row : 0xE0 + row - (0x9F - 0x81 + 1);
                const auto trail = static_cast<unsigned>(cp932::TrailFirst + i % cp932::TrailCount);
                all[count++] = {unit, static_cast<std::uint16_t>(lead << 8 | trail)};
            }
        }
        for (std::size_t i = 0; i < cp932::OneWayEncodings.size(); i += 2)
            all[count++] = {cp932::OneWayEncodings[i], cp932::OneWayEncodings[i + 1]};
        std::sort(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(count),
                  [](TEncoding a, TEncoding b) {
                      return a.CodePoint != b.CodePoint ? a.CodePoint < b.CodePoint
                                                        : WriteRank(a.Code) < WriteRank(b.Code);
                  });
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count; ++i)
            if (i == 0 || all[i].CodePoint != all[i - 1].CodePoint) {
                if (kept == table.size()) return false;
                table[kept++] = all[i];
            }
        return kept == table.size();
    }();
    static_cast<void>(built); // the test against glibc finds any mismatch
    return table;
}

// The code page 932 bytes of a code point from U+0080, from the table; 0 bytes if it has none.
std::size_t EncodeFromTable(char32_t codePoint, std::array<char, 4>& encoded) {
    const auto& table = Encodings();
    const auto found =
        std::lower_bound(table.begin(), table.end(), codePoint,
                         [](TEncoding entry, char32_t wanted) { return entry.CodePoint < wanted; });
    if (found == table.end() || found->CodePoint != codePoint) return 0;
    if (found->Code < 0x100) {
        encoded[0] = static_cast<char>(found->Code);
        return 1;
    }
    encoded[0] = static_cast<char>(found->Code >> 8);
    encoded[1] = static_cast<char>(found->Code & 0xFF);
    return 2;
}

bool IsLanguageTag(char32_t codePoint) {
    return codePoint >= 0xE0000 && codePoint <= 0xE007F;
}

// The character a lead and trail byte make, or 0 if they make none.
char16_t DoubleByteCharacter(unsigned lead, unsigned trail) {
    if (trail < cp932::TrailFirst || trail >= cp932::TrailFirst + cp932::TrailCount) return 0;
    const unsigned row = lead <= 0x9F ? lead - 0x81 : lead - 0xE0 + (0x9F - 0x81 + 1);
    return cp932::DoubleByte[row * cp932::TrailCount + (trail - cp932::TrailFirst)];
}

std::size_t AppendUtf8(char16_t unit, char* out) {
    if (unit < 0x80) {
        out[0] = static_cast<char>(unit);
        return 1;
    }
    if (unit < 0x800) {
        out[0] = static_cast<char>(0xC0 | unit >> 6);
        out[1] = static_cast<char>(0x80 | (unit & 0x3F));
        return 2;
    }
    out[0] = static_cast<char>(0xE0 | unit >> 12);
    out[1] = static_cast<char>(0x80 | (unit >> 6 & 0x3F));
    out[2] = static_cast<char>(0x80 | (unit & 0x3F));
    return 3;
}

} // namespace

TShiftJisCodec::TShiftJisCodec(TCp932Source source)
    : ToShiftJis(OpenCp932(true, source)), FromShiftJis(OpenCp932(false, source)) {
    // Both ways come from the same place, never one from iconv and one from the table.
    if (ToShiftJis && !FromShiftJis) {
        Close(ToShiftJis);
        ToShiftJis = nullptr;
    } else if (FromShiftJis && !ToShiftJis) {
        Close(FromShiftJis);
        FromShiftJis = nullptr;
    }
    if (!ToShiftJis) Encodings(); // built now rather than during play
}

TShiftJisCodec::~TShiftJisCodec() {
    if (ToShiftJis) Close(ToShiftJis);
    if (FromShiftJis) Close(FromShiftJis);
}

void TShiftJisCodec::EncodeName(std::string_view text, TNameField& field) {
    std::array<char, MaxNameText> name{};
    std::size_t length = 0;
    while (!text.empty() && text.front() != '\0') {
        std::array<char, 4> encoded{'?'};
        std::size_t encodedLength = 1;
        std::size_t consumed = Utf8SequenceLength(text);
        if (IsControlCharacter(text.substr(0, consumed))) {
            // A pasted line break, tab or escape has no place in a one-line name.
            text.remove_prefix(consumed);
            continue;
        }
        if (consumed == 0) {
            consumed = 1; // not UTF-8: one byte becomes "?"
        } else if (consumed == 1) {
            encoded[0] = text.front(); // ASCII is the same in code page 932
        } else if (ToShiftJis) {
            char* in = Input(text.data());
            std::size_t inLeft = consumed;
            char* out = encoded.data();
            std::size_t outLeft = encoded.size();
            if (Convert(ToShiftJis, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
                encoded[0] = '?';
            } else {
                encodedLength = encoded.size() - outLeft;
            }
        } else if (const char32_t codePoint = Utf8CodePoint(text.substr(0, consumed))) {
            // Unicode's invisible language tags are dropped, as glibc's iconv drops them.
            encodedLength = IsLanguageTag(codePoint)
                                ? 0
                                : std::max<std::size_t>(EncodeFromTable(codePoint, encoded), 1);
        }
        if (length + encodedLength > name.size()) break;
        std::copy_n(encoded.data(), encodedLength, name.data() + length);
        length += encodedLength;
        text.remove_prefix(consumed);
    }
    std::copy_n(name.begin(), length, field.begin());
    field[length] = '\0';
}

std::size_t TShiftJisCodec::DecodeName(const TNameField& field, std::span<char, MaxNameUtf8> out) {
    const auto end = std::find(field.begin(), field.end(), '\0');
    const char* in = field.data();
    std::size_t inLeft = static_cast<std::size_t>(end - field.begin());
    std::size_t written = 0;
    if (!FromShiftJis) {
        for (std::size_t i = 0; i < inLeft; ++i) {
            const auto byte = static_cast<unsigned char>(in[i]);
            char16_t unit = cp932::SingleByte[byte];
            if (IsLeadByte(byte) && i + 1 < inLeft) {
                unit = DoubleByteCharacter(byte, static_cast<unsigned char>(in[i + 1]));
                if (unit != 0) ++i;
            }
            // A byte that starts no character, or a lead byte cut off by the field's end,
            // shows as "?"; the decoding goes on after it, as with iconv.
            if (unit == 0)
                out[written++] = '?';
            else
                written += AppendUtf8(unit, out.data() + written);
        }
        return written;
    }
    while (inLeft > 0) {
        char* inPos = Input(in);
        char* outPos = out.data() + written;
        std::size_t outLeft = out.size() - written;
        const std::size_t result = Convert(FromShiftJis, &inPos, &inLeft, &outPos, &outLeft);
        written = out.size() - outLeft;
        in = inPos;
        if (result != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG || written == out.size()) break; // cannot happen: out is sized for it
        // A byte that starts no Shift-JIS character, or a lead byte cut off by the field's
        // end, shows as "?"; the decoding goes on after it.
        out[written++] = '?';
        ++in;
        --inLeft;
    }
    return written;
}

} // namespace vostral
