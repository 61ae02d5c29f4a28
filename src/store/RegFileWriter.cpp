/*
 * Builds the text of a store file in one growing string, to which the helpers below append in file
 * order. FormatRegFile walks the document's keys and hands each value to AppendValue, which picks
 * the plainest form that still keeps the value's type and bytes: a quoted string, a dword or hex
 * data. Comments kept in the document go out at the places they are stored with.
 */
#include "RegFileWriter.h"

#include "RegFileParser.h"
#include "Utf16.h"

#include <array>

namespace vostral {

namespace {

// Counts the continuation backslash but not the line break, and binds hex data only: names and
// quoted strings may run longer.
constexpr std::size_t MaxLine = 80;

void AppendQuoted(std::string& out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    out += '"';
}

void AppendHexDigits(std::string& out, std::uint32_t value, int digits) {
    constexpr std::string_view Hex = "0123456789abcdef";
    for (int i = digits - 1; i >= 0; --i)
        out += Hex[(value >> (4 * i)) & 0xF];
}

// The string a REG_SZ value holds, if a quoted line can carry it unchanged: UTF-16 that ends
// in its one NUL and has no line break.
bool QuotableString(const TRegValue& value, std::string& text) {
    // The size test comes first, since size() - 2 would wrap round on shorter data. The text is
    // meant for use only when the result is true.
    const auto& data = value.Data;
    if (value.Type != RegSz || data.size() < 2 || data.size() % 2 != 0) return false;
    if (data[data.size() - 2] != 0 || data[data.size() - 1] != 0) return false;
    const std::span<const std::uint8_t> units(data.data(), data.size() - 2);
    for (std::size_t i = 0; i < units.size(); i += 2) {
        const unsigned unit = units[i] | (units[i + 1] << 8u);
        if (unit == 0 || unit == '\r' || unit == '\n') return false;
    }
    text = Utf16LeToUtf8(units);
    // Lone surrogates would not come back the same.
    return Utf8ToUtf16Le(text) == std::vector<std::uint8_t>(units.begin(), units.end());
}

// lineStart is the offset in out where the current line begins, so the name and "hex:" count
// towards the limit. A continuation line starts with two spaces and takes 25 bytes: 2 + 3 * 25 =
// 77, and 77 + 4 is over 80.
void AppendHexData(std::string& out, std::size_t lineStart, const std::vector<std::uint8_t>& data) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        // Room for "xx," and the continuation backslash.
        if (out.size() - lineStart + 4 > MaxLine) {
            out += "\\\n  ";
            lineStart = out.size() - 2;
        }
        AppendHexDigits(out, data[i], 2);
        if (i + 1 < data.size()) out += ',';
    }
}

void AppendValue(std::string& out, const TRegValue& value) {
    for (const auto& comment : value.CommentsBefore)
        out += comment + '\n';
    const std::size_t lineStart = out.size();
    if (value.Name.empty())
        out += '@';
    else
        AppendQuoted(out, value.Name);
    out += '=';
    std::string text;
    if (QuotableString(value, text)) {
        AppendQuoted(out, text);
    } else if (value.Type == RegDword && value.Data.size() == 4) {
        out += "dword:";
        const auto& d = value.Data;
        // The data is little-endian: 26 01 00 00 gives 00000126. The top byte is widened first
        // because shifting it as an int could overflow.
        AppendHexDigits(out, d[0] | (d[1] << 8u) | (d[2] << 16u) | (std::uint32_t{d[3]} << 24u), 8);
    } else {
        if (value.Type == RegBinary) {
            out += "hex:";
        } else {
            out += "hex(";
            std::string type;
            AppendHexDigits(type, value.Type, 8);
            // Type 7 comes as "00000007" and is cut to "7"; type 0 has no other digit, so its "0"
            // is written outright.
            const std::size_t first = type.find_first_not_of('0');
            out += first == std::string::npos ? "0" : type.substr(first);
            out += "):";
        }
        AppendHexData(out, lineStart, value.Data);
    }
    out += '\n';
}

} // namespace

std::string FormatRegFile(const TRegDocument& document) {
    std::string out(RegFileHeader);
    out += "\n\n";
    for (const auto& comment : document.Comments)
        out += comment + '\n';
    for (const TRegKey& key : document.Keys) {
        for (const auto& comment : key.CommentsBefore)
            out += comment + '\n';
        out += '[' + key.Path + "]\n";
        for (const TRegValue& value : key.Values)
            AppendValue(out, value);
        for (const auto& comment : key.CommentsAfter)
            out += comment + '\n';
        out += '\n';
    }
    return out;
}

} // namespace vostral
