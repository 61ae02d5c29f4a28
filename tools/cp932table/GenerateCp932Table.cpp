// Writes the code page 932 table header (src/records/Cp932Table.h) to standard output, read off
// glibc's iconv "CP932": every single byte, every double-byte code and every code point it can
// encode. The browser edition's C library has no code page 932, so its names go through this
// table and come out exactly as on the desktop.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iconv.h>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int TrailFirst = 0x40;
constexpr int TrailCount = 0xFC - TrailFirst + 1;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "vostral-cp932-table: %s\n", what);
    std::exit(1);
}

struct TConverter {
    iconv_t Descriptor;
    TConverter(const char* to, const char* from) : Descriptor(iconv_open(to, from)) {
        if (Descriptor == reinterpret_cast<iconv_t>(-1)) Fail("iconv has no CP932");
    }
    ~TConverter() { iconv_close(Descriptor); }
    TConverter(const TConverter&) = delete;
    TConverter& operator=(const TConverter&) = delete;

    // The whole input converted, or an empty string if iconv refuses any of it.
    std::string Convert(const std::string& input) {
        iconv(Descriptor, nullptr, nullptr, nullptr, nullptr);
        std::array<char, 16> out{};
        char* in = const_cast<char*>(input.data());
        std::size_t inLeft = input.size();
        char* outPos = out.data();
        std::size_t outLeft = out.size();
        if (iconv(Descriptor, &in, &inLeft, &outPos, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0)
            return {};
        return {out.data(), out.size() - outLeft};
    }
};

std::uint32_t DecodeUtf16(const std::string& utf16be) {
    if (utf16be.size() != 2) Fail("a code page 932 code gave more than one UTF-16 unit");
    return static_cast<unsigned char>(utf16be[0]) << 8 | static_cast<unsigned char>(utf16be[1]);
}

std::string Utf32Be(std::uint32_t codePoint) {
    std::string text(4, '\0');
    for (int i = 0; i < 4; ++i)
        text[static_cast<std::size_t>(i)] = static_cast<char>(codePoint >> (24 - 8 * i) & 0xFF);
    return text;
}

void PrintArray(const char* type, const char* name, const std::vector<std::uint32_t>& values) {
    std::printf("inline constexpr std::array<%s, %zu> %s = {\n", type, values.size(), name);
    for (std::size_t i = 0; i < values.size(); ++i)
        std::printf("%s0x%04X,%s", i % 12 == 0 ? "    " : " ", values[i],
                    i % 12 == 11 || i + 1 == values.size() ? "\n" : "");
    std::printf("};\n\n");
}

} // namespace

int main() {
    TConverter decoder("UTF-16BE", "CP932");
    TConverter encoder("CP932", "UTF-32BE");

    std::vector<std::uint32_t> single(256, 0);
    std::vector<int> leads;
    for (int byte = 1; byte < 256; ++byte) {
        const std::string decoded = decoder.Convert(std::string(1, static_cast<char>(byte)));
        if (!decoded.empty()) {
            single[static_cast<std::size_t>(byte)] = DecodeUtf16(decoded);
            continue;
        }
        // A lead byte alone is cut short rather than wrong; see whether any trail completes it.
        for (int trail = TrailFirst; trail < TrailFirst + TrailCount; ++trail)
            if (!decoder.Convert({static_cast<char>(byte), static_cast<char>(trail)}).empty()) {
                leads.push_back(byte);
                break;
            }
    }
    // The lead bytes are 0x81-0x9F and 0xE0-0xFC, although some rows among them hold nothing.
    std::vector<int> expectedLeads;
    for (int b = 0x81; b <= 0xFC; ++b)
        if ((b <= 0x9F || b >= 0xE0) && single[static_cast<std::size_t>(b)] == 0)
            expectedLeads.push_back(b);
    for (int lead : leads)
        if (lead < 0x81 || (lead > 0x9F && lead < 0xE0) || lead > 0xFC)
            Fail("a byte outside 0x81-0x9F and 0xE0-0xFC leads a character");
    leads = expectedLeads;
    if (leads.size() != 60) Fail("a byte in 0x81-0x9F or 0xE0-0xFC is a character alone");

    std::vector<std::uint32_t> pairs;
    for (int lead : leads)
        for (int trail = TrailFirst; trail < TrailFirst + TrailCount; ++trail) {
            const std::string decoded =
                decoder.Convert({static_cast<char>(lead), static_cast<char>(trail)});
            pairs.push_back(decoded.empty() ? 0 : DecodeUtf16(decoded));
        }

    // Decoding read backwards gives nearly every encoding. Where several codes read as one
    // character, code page 932 writes the lowest, except that NEC's selection of IBM's
    // characters (rows 0xED and 0xEE) gives way to IBM's own (0xFA-0xFC). The few code points
    // that are written but never read back are listed on their own.
    std::map<std::uint32_t, std::uint32_t> readBack;
    const auto rank = [](std::uint32_t code) {
        return (code >> 8 == 0xED || code >> 8 == 0xEE) << 16 | code;
    };
    const auto readAs = [&](std::uint32_t code, std::uint32_t codePoint) {
        if (codePoint < 0x80) return;
        const auto [at, added] = readBack.emplace(codePoint, code);
        if (!added && rank(code) < rank(at->second)) at->second = code;
    };
    for (int byte = 0x80; byte < 256; ++byte)
        if (single[static_cast<std::size_t>(byte)] != 0)
            readAs(static_cast<std::uint32_t>(byte), single[static_cast<std::size_t>(byte)]);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i] != 0)
            readAs(static_cast<std::uint32_t>(leads[i / TrailCount] << 8 |
                                              (TrailFirst + static_cast<int>(i % TrailCount))),
                   pairs[i]);

    std::vector<std::uint32_t> oneWay;
    std::size_t encodable = 0;
    for (std::uint32_t codePoint = 0x80; codePoint <= 0x10FFFF; ++codePoint) {
        if (codePoint >= 0xD800 && codePoint <= 0xDFFF) continue;
        if (codePoint >= 0xE0000 && codePoint <= 0xE007F) continue; // language tags: dropped
        const std::string encoded = encoder.Convert(Utf32Be(codePoint));
        const auto back = readBack.find(codePoint);
        if (encoded.empty()) {
            if (back != readBack.end()) Fail("a character read is not written");
            continue;
        }
        if (codePoint > 0xFFFF || encoded.size() > 2) Fail("an unexpected encoding");
        std::uint32_t code = 0;
        for (char byte : encoded)
            code = code << 8 | static_cast<unsigned char>(byte);
        ++encodable;
        if (back == readBack.end()) {
            oneWay.push_back(codePoint);
            oneWay.push_back(code);
        } else if (back->second != code) {
            Fail("a shared code is chosen otherwise than lowest, IBM's before NEC's selection");
        }
    }
    if (encodable != readBack.size() + oneWay.size() / 2) Fail("the encodings do not add up");

    std::printf(
        "// Code page 932 (Windows Shift-JIS) for C libraries whose iconv lacks it, as glibc's\n"
        "// iconv \"CP932\" converts. Written by tools/cp932table (vostral-cp932-table >\n"
        "// src/records/Cp932Table.h); a test writes it again and compares, so edit the tool, not\n"
        "// this file.\n"
        "#pragma once\n\n"
        "#include <array>\n"
        "#include <cstddef>\n"
        "#include <cstdint>\n\n"
        "namespace vostral::cp932 {\n\n"
        "// Each byte on its own: its UTF-16 unit, or 0 where it is a lead byte or no "
        "character.\n");
    PrintArray("std::uint16_t", "SingleByte", single);
    std::printf(
        "// The double-byte codes, lead bytes 0x81-0x9F then 0xE0-0xFC, each with the trail\n"
        "// bytes 0x%02X-0x%02X: the UTF-16 unit, or 0 where the pair is no character.\n"
        "inline constexpr int TrailFirst = 0x%02X;\n"
        "inline constexpr int TrailCount = %d;\n",
        TrailFirst, TrailFirst + TrailCount - 1, TrailFirst, TrailCount);
    PrintArray("std::uint16_t", "DoubleByte", pairs);
    std::printf(
        "// Code points written as a code that reads back as another character: pairs of\n"
        "// code point and code. Every other encoding is decoding read backwards, the lowest\n"
        "// code first where several share a character, except that rows 0xED and 0xEE (NEC's\n"
        "// selection of IBM's characters) come after all others.\n");
    PrintArray("std::uint16_t", "OneWayEncodings", oneWay);
    std::printf("// How many code points from U+0080 can be written.\n"
                "inline constexpr std::size_t EncodableCount = %zu;\n\n",
                encodable);
    std::printf("} // namespace vostral::cp932\n");
}
