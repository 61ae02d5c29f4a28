#include "ShiftJisCodec.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>

namespace vostral {

namespace {

constexpr std::size_t MaxNameText = THiScore::NameBytes - 1; // one byte stays for the NUL

void* Open(const char* to, const char* from) {
    const iconv_t descriptor = iconv_open(to, from);
    return descriptor == reinterpret_cast<iconv_t>(-1) ? nullptr : descriptor;
}

// Code page 932 is Shift-JIS with Microsoft's extras. A C library that lacks it (the browser
// edition's) still knows plain Shift-JIS, which holds every name but those extras.
void* OpenShiftJis(bool toShiftJis) {
    for (const char* name : {"CP932", "SHIFT_JIS"}) {
        if (void* descriptor = toShiftJis ? Open(name, "UTF-8") : Open("UTF-8", name))
            return descriptor;
    }
    return nullptr;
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

} // namespace

TShiftJisCodec::TShiftJisCodec()
    : ToShiftJis(OpenShiftJis(true)), FromShiftJis(OpenShiftJis(false)) {}

TShiftJisCodec::~TShiftJisCodec() {
    if (ToShiftJis) iconv_close(static_cast<iconv_t>(ToShiftJis));
    if (FromShiftJis) iconv_close(static_cast<iconv_t>(FromShiftJis));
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
            const auto descriptor = static_cast<iconv_t>(ToShiftJis);
            char* in = Input(text.data());
            std::size_t inLeft = consumed;
            char* out = encoded.data();
            std::size_t outLeft = encoded.size();
            if (iconv(descriptor, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
                iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
                encoded[0] = '?';
            } else {
                encodedLength = encoded.size() - outLeft;
            }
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
        for (std::size_t i = 0; i < inLeft; ++i)
            out[written++] = static_cast<unsigned char>(in[i]) < 0x80 ? in[i] : '?';
        return written;
    }
    const auto descriptor = static_cast<iconv_t>(FromShiftJis);
    while (inLeft > 0) {
        char* inPos = Input(in);
        char* outPos = out.data() + written;
        std::size_t outLeft = out.size() - written;
        const std::size_t result = iconv(descriptor, &inPos, &inLeft, &outPos, &outLeft);
        written = out.size() - outLeft;
        in = inPos;
        if (result != static_cast<std::size_t>(-1)) break;
        iconv(descriptor, nullptr, nullptr, nullptr, nullptr);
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
