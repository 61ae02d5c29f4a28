#include "RegFileParser.h"

#include "Registry.h"
#include "Utf16.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <unordered_map>

namespace vostral {

namespace {

// A stray carriage return counts as a blank, so CR CR LF endings do not leave one behind.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string_view Trim(std::string_view text) {
    text = TrimLeft(text);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::optional<std::uint32_t> ParseHex(std::string_view digits, std::size_t maxDigits) {
    if (digits.empty() || digits.size() > maxDigits) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// The file's text as UTF-8, whatever the file was written in.
std::string DecodeText(std::string_view bytes, std::string_view fileName) {
    if (StartsWith(bytes, "\xFF\xFE")) {
        bytes.remove_prefix(2);
        if (bytes.size() % 2 != 0)
            throw ERegistryException(std::string(fileName) +
                                     ": the UTF-16 text ends in half a character");
        return Utf16LeToUtf8({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    }
    if (StartsWith(bytes, "\xEF\xBB\xBF")) bytes.remove_prefix(3);
    if (const std::optional<std::size_t> bad = FindInvalidUtf8(bytes)) {
        const std::string_view before = bytes.substr(0, *bad);
        const auto line = std::count(before.begin(), before.end(), '\n') + 1;
        throw ERegistryException(std::string(fileName) + ":" + std::to_string(line) +
                                 ": the text is neither UTF-8 nor UTF-16 with a byte-order mark");
    }
    return std::string(bytes);
}

class TParser {
public:
    TParser(std::string_view text, std::string_view fileName) : Text(text), FileName(fileName) {}

    TRegDocument Parse() {
        if (Text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};
        // Room in the indexes for about as many keys and values as the file has lines.
        const auto lines = static_cast<std::size_t>(std::count(Text.begin(), Text.end(), '\n'));
        KeyIndex.reserve(lines / 2);
        ValueIndex.reserve(lines / 2);
        if (!NextLine() || Trim(Line) != RegFileHeader)
            Fail("not a settings file: the first line must be \"" + std::string(RegFileHeader) +
                 "\"");
        while (NextLine()) {
            const std::string_view line = Trim(Line);
            if (line.empty()) continue;
            if (line.front() == ';')
                Comments.emplace_back(line);
            else if (line.front() == '[')
                KeyLine(line);
            else
                ValueLine(line);
        }
        // Comments below the last value stay at the end of the file, with the last key.
        if (!Document.Keys.empty())
            Document.Keys.back().CommentsAfter = std::move(Comments);
        else
            Document.Comments = std::move(Comments);
        return std::move(Document);
    }

private:
    [[noreturn]] void Fail(const std::string& what) const {
        throw ERegistryException(std::string(FileName) + ":" + std::to_string(LineNumber) + ": " +
                                 what);
    }

    bool NextLine() {
        if (Position >= Text.size()) return false;
        const std::size_t end = std::min(Text.find('\n', Position), Text.size());
        Line = Text.substr(Position, end - Position);
        if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
        Position = end + 1;
        ++LineNumber;
        return true;
    }

    // The key of the last key line.
    TRegKey* CurrentKey() { return Current ? &Document.Keys[*Current] : nullptr; }

    // The keys and values read so far are found through these indexes, by their names with
    // the case of ASCII letters folded, so that a file of many keys or values reads in linear
    // time. A removal ("[-KEY]", "NAME"=-) moves the rest: the indexes of what it touched are
    // made anew.
    void IndexKeys() {
        KeyIndex.clear();
        ValueIndex.clear();
        for (std::size_t k = 0; k < Document.Keys.size(); ++k) {
            KeyIndex.emplace(FoldedRegName(Document.Keys[k].Path), k);
            IndexValues(k);
        }
    }

    // The values of all keys share one index, by the key's place and the value's name.
    static std::string ValueIndexName(std::size_t k, std::string_view name) {
        return std::to_string(k) + '\\' + FoldedRegName(name);
    }

    void IndexValues(std::size_t k) {
        const auto& values = Document.Keys[k].Values;
        for (std::size_t v = 0; v < values.size(); ++v)
            ValueIndex.emplace(ValueIndexName(k, values[v].Name), v);
    }

    void ForgetValues(std::size_t k) {
        for (const TRegValue& value : Document.Keys[k].Values)
            ValueIndex.erase(ValueIndexName(k, value.Name));
    }

    void KeyLine(std::string_view line) {
        if (line.back() != ']') Fail("a key line must end with \"]\"");
        std::string_view path = line.substr(1, line.size() - 2);
        const bool remove = !path.empty() && path.front() == '-';
        if (remove) path.remove_prefix(1);
        if (path.empty() || path.front() == '\\' || path.back() == '\\' ||
            path.find("\\\\") != std::string_view::npos)
            Fail("\"" + std::string(path) + "\" is not a key path");
        // Comments above a key line belong to that key; above a removal, to the next key.
        if (remove) {
            const std::size_t before = Document.Keys.size();
            Document.DeleteKeyTree(path);
            if (Document.Keys.size() != before) IndexKeys();
            Current.reset();
            return;
        }
        // A key that comes twice gathers the values of both sections.
        const auto [found, added] = KeyIndex.try_emplace(FoldedRegName(path), Document.Keys.size());
        if (added) Document.Keys.emplace_back().Path = path;
        TRegKey& key = Document.Keys[found->second];
        key.CommentsBefore.insert(key.CommentsBefore.end(), Comments.begin(), Comments.end());
        Comments.clear();
        Current = found->second;
    }

    // A string in double quotes with the escapes \\ and \"; rest is left after the closing
    // quote.
    std::string QuotedString(std::string_view& rest) {
        std::string value;
        std::size_t i = 1;
        for (; i < rest.size() && rest[i] != '"'; ++i) {
            if (rest[i] == '\\') {
                if (i + 1 >= rest.size() || (rest[i + 1] != '\\' && rest[i + 1] != '"'))
                    Fail("only \\\\ and \\\" may follow a backslash in a string");
                ++i;
            }
            value.push_back(rest[i]);
        }
        if (i >= rest.size()) Fail("a string lacks its closing quote");
        rest.remove_prefix(i + 1);
        return value;
    }

    void ValueLine(std::string_view line) {
        TRegKey* key = CurrentKey();
        if (!key) Fail("a value must follow a key line in brackets");
        std::string name;
        std::string_view rest = line;
        if (rest.front() == '@')
            rest.remove_prefix(1);
        else if (rest.front() == '"')
            name = QuotedString(rest);
        else
            Fail("expected a key in brackets, a value name in quotes or \"@\"");
        rest = TrimLeft(rest);
        if (rest.empty() || rest.front() != '=') Fail("expected \"=\" after the value name");
        rest = Trim(rest.substr(1));

        if (rest == "-") {
            if (ValueIndex.contains(ValueIndexName(*Current, name))) {
                ForgetValues(*Current);
                key->DeleteValue(name);
                IndexValues(*Current);
            }
            Comments.clear();
            return;
        }
        std::uint32_t type = RegNone;
        std::vector<std::uint8_t> data;
        if (!rest.empty() && rest.front() == '"') {
            type = RegSz;
            const std::string text = QuotedString(rest);
            if (!Trim(rest).empty()) Fail("unexpected text after the string");
            data = Utf8ToUtf16Le(text);
            data.insert(data.end(), {0, 0});
        } else if (StartsWith(rest, "dword:")) {
            type = RegDword;
            const std::optional<std::uint32_t> number = ParseHex(rest.substr(6), 8);
            if (!number) Fail("a dword takes one to eight hexadecimal digits");
            for (int i = 0; i < 4; ++i)
                data.push_back(static_cast<std::uint8_t>(*number >> (8 * i)));
        } else if (StartsWith(rest, "hex:")) {
            type = RegBinary;
            HexBytes(rest.substr(4), data);
        } else if (StartsWith(rest, "hex(")) {
            const std::size_t close = rest.find("):");
            const std::optional<std::uint32_t> number =
                close == std::string_view::npos ? std::nullopt
                                                : ParseHex(rest.substr(4, close - 4), 8);
            if (!number) Fail("expected hex(TYPE): with the type in hexadecimal");
            type = *number;
            HexBytes(rest.substr(close + 2), data);
        } else {
            Fail("unknown kind of value: expected \"string\", dword:, hex: or hex(TYPE):");
        }
        // A value that comes twice keeps its place and takes the later data, as SetValue does.
        const auto [found, added] =
            ValueIndex.try_emplace(ValueIndexName(*Current, name), key->Values.size());
        if (added) key->Values.emplace_back().Name = std::move(name);
        TRegValue& value = key->Values[found->second];
        value.Type = type;
        value.Data = std::move(data);
        value.CommentsBefore = std::move(Comments);
        Comments.clear();
    }

    // Comma-separated bytes of two hexadecimal digits; a line ending in a backslash goes on
    // in the next line.
    void HexBytes(std::string_view rest, std::vector<std::uint8_t>& data) {
        for (;;) {
            rest = Trim(rest);
            const bool continued = !rest.empty() && rest.back() == '\\';
            if (continued) rest = Trim(rest.substr(0, rest.size() - 1));
            while (!(rest = TrimLeft(rest)).empty()) {
                const std::size_t comma = rest.find(',');
                const std::string_view digits = Trim(rest.substr(0, comma));
                const std::optional<std::uint32_t> byte = ParseHex(digits, 2);
                if (!byte) Fail("\"" + std::string(digits) + "\" is not a byte in hexadecimal");
                data.push_back(static_cast<std::uint8_t>(*byte));
                rest =
                    comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
            }
            if (!continued) return;
            if (!NextLine()) Fail("the hex data goes on past the end of the file");
            rest = Line;
        }
    }

    std::string_view Text;
    std::string_view FileName;
    std::size_t Position = 0;
    std::size_t LineNumber = 0;
    std::string_view Line;

    TRegDocument Document;
    std::optional<std::size_t> Current; // the key of the last key line in Document.Keys
    std::unordered_map<std::string, std::size_t> KeyIndex;   // by folded path
    std::unordered_map<std::string, std::size_t> ValueIndex; // by ValueIndexName
    std::vector<std::string> Comments;
};

} // namespace

TRegDocument ParseRegFile(std::string_view bytes, std::string_view fileName) {
    const std::string text = DecodeText(bytes, fileName);
    return TParser(text, fileName).Parse();
}

} // namespace vostral
