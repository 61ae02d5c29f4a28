/*
 * Parses JSON text in one forward pass and answers member lookups on the resulting tree. ParseJson
 * hands the text to a TParser, whose Document reads one value and then insists that only white
 * space follows. Value looks at the first character and passes control to the reader for that
 * kind, and Object and Array call Value again for what they hold, one level deeper. The readers
 * share one position in the text, and the first false ends the whole parse, so a half-built value
 * never reaches the caller.
 */
#include "Json.h"

#include "Utf16.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace vostral::online {

// A miss returns a reference to one shared null that lives as long as the program, so lookups can
// be chained: in value["a"]["b"] a missing "a" gives null, and so does "b" of it.
const TJson& TJson::operator[](std::string_view key) const {
    static const TJson Null;
    const TObject* object = Object();
    if (object == nullptr) return Null;
    const auto found = object->find(key);
    return found == object->end() ? Null : found->second;
}

namespace {

// At is the next unread character and never passes the end of Text. A reader is entered with At on
// the first character of its construct and leaves it just past the last. Text is only a view, so
// the characters must outlive the parser.
class TParser {
public:
    explicit TParser(std::string_view text) : Text(text) {}

    bool Document(TJson& out) {
        const bool read = Value(0, out);
        SkipSpace();
        return read && At == Text.size();
    }

private:
    std::string_view Text;
    std::size_t At = 0;

    void SkipSpace() {
        while (At < Text.size() &&
               (Text[At] == ' ' || Text[At] == '\t' || Text[At] == '\n' || Text[At] == '\r'))
            ++At;
    }

    // Moves on only when the whole word matches, so a failed Take can be followed by a try at
    // another word. Near the end substr gives a shorter piece, which compares unequal.
    bool Take(std::string_view word) {
        if (Text.substr(At, word.size()) != word) return false;
        At += word.size();
        return true;
    }

    bool Value(int depth, TJson& out) {
        // The outermost value has depth 0, so 33 nested empty arrays are read and a 34th is
        // refused.
        if (depth > MaxJsonDepth) return false;
        SkipSpace();
        if (At >= Text.size()) return false;
        switch (Text[At]) {
        case '{':
            return Object(depth, out);
        case '[':
            return Array(depth, out);
        case '"': {
            std::string text;
            if (!String(text)) return false;
            out = TJson(std::move(text));
            return true;
        }
        case 't':
            // Setting the value before the word is checked does no harm: if Take fails, the whole
            // result is dropped.
            out = TJson(true);
            return Take("true");
        case 'f':
            out = TJson(false);
            return Take("false");
        case 'n':
            out = TJson();
            return Take("null");
        default:
            return Number(out);
        }
    }

    bool Object(int depth, TJson& out) {
        ++At; // {
        TJson::TObject members;
        SkipSpace();
        for (bool first = true;; first = false) {
            SkipSpace();
            // The closing brace is accepted here only before the first member. After a comma a key
            // must come, so {"a":1,} is refused.
            if (first && Take("}")) break;
            std::string key;
            if (At >= Text.size() || Text[At] != '"' || !String(key)) return false;
            SkipSpace();
            if (!Take(":")) return false;
            TJson value;
            if (!Value(depth + 1, value)) return false;
            // A repeated key keeps its last value: {"a":1,"a":2} gives 2.
            members.insert_or_assign(std::move(key), std::move(value));
            SkipSpace();
            if (Take("}")) break;
            if (!Take(",")) return false;
        }
        out = TJson(std::move(members));
        return true;
    }

    bool Array(int depth, TJson& out) {
        ++At; // [
        TJson::TArray items;
        SkipSpace();
        if (!Take("]")) {
            for (;;) {
                TJson value;
                // After a comma this must find a value, so [1,] fails in Number at the bracket.
                if (!Value(depth + 1, value)) return false;
                items.push_back(std::move(value));
                SkipSpace();
                if (Take("]")) break;
                if (!Take(",")) return false;
            }
        }
        out = TJson(std::move(items));
        return true;
    }

    // Read by hand, so that no locale's decimal point applies: the digits as a double (exact for
    // the integers the server sends, up to 2^53), scaled by the fraction's and the exponent's
    // powers of ten.
    bool Number(TJson& out) {
        // JSON's grammar: -?(0|[1-9]\d*)(\.\d+)?([eE][+-]?\d+)?
        double mantissa = 0;
        // The power of ten still owed to mantissa, which takes in all digits as if there were no
        // point. For 12.5e3 mantissa is 125 and scale is -1 + 3 = 2, giving 12500.
        int scale = 0;
        auto digits = [this, &mantissa](int& count) {
            const std::size_t first = At;
            while (At < Text.size() && Text[At] >= '0' && Text[At] <= '9') {
                mantissa = mantissa * 10 + (Text[At] - '0');
                ++count;
                ++At;
            }
            return At - first;
        };
        int whole = 0;
        int fraction = 0;
        const bool negative = At < Text.size() && Text[At] == '-';
        if (negative) ++At;
        // A leading zero stands alone: of 01 only the 0 is read, and the 1 left over makes the
        // caller fail.
        if (At < Text.size() && Text[At] == '0')
            ++At;
        else if (digits(whole) == 0)
            return false;
        if (At < Text.size() && Text[At] == '.') {
            ++At;
            if (digits(fraction) == 0) return false;
            scale -= fraction;
        }
        if (At < Text.size() && (Text[At] == 'e' || Text[At] == 'E')) {
            ++At;
            const bool down = At < Text.size() && Text[At] == '-';
            if (At < Text.size() && (Text[At] == '+' || Text[At] == '-')) ++At;
            int exponent = 0;
            const std::size_t first = At;
            while (At < Text.size() && Text[At] >= '0' && Text[At] <= '9') {
                // The cap keeps a long run of exponent digits from overflowing the int.
                exponent = std::min(exponent * 10 + (Text[At] - '0'), 100000);
                ++At;
            }
            if (At == first) return false;
            scale += down ? -exponent : exponent;
        }
        const double value = scale == 0 ? mantissa : mantissa * std::pow(10.0, scale);
        out = TJson(negative ? -value : value);
        return true;
    }

    std::optional<std::uint32_t> Hex4() {
        if (At + 4 > Text.size()) return std::nullopt;
        std::uint32_t unit = 0;
        const auto [end, error] = std::from_chars(Text.data() + At, Text.data() + At + 4, unit, 16);
        // from_chars stops at the first character that is no hex digit, so the end must be checked
        // too: 12G4 would otherwise pass as 0x12.
        if (error != std::errc{} || end != Text.data() + At + 4) return std::nullopt;
        At += 4;
        return unit;
    }

    bool String(std::string& out) {
        ++At; // "
        while (At < Text.size()) {
            const char c = Text[At++];
            if (c == '"') return true;
            // Control characters must be escaped inside a string. Without the cast, the bytes of
            // non-ASCII UTF-8 would be negative where char is signed, and would be refused here.
            if (static_cast<unsigned char>(c) < 0x20) return false;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (At >= Text.size()) return false;
            const char escape = Text[At++];
            switch (escape) {
            case '"':
            case '\\':
            case '/':
                out += escape;
                break;
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::optional<std::uint32_t> code = Hex4();
                if (!code) return false;
                if (*code >= 0xD800 && *code < 0xDC00) {
                    // A high surrogate is one character only with the low one after it.
                    if (!Take("\\u")) return false;
                    const std::optional<std::uint32_t> low = Hex4();
                    // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                    if (!low || *low < 0xDC00 || *low >= 0xE000) return false;
                    *code = 0x10000 + ((*code - 0xD800) << 10) + (*low - 0xDC00);
                } else if (*code >= 0xDC00 && *code < 0xE000) {
                    return false;
                }
                AppendUtf8(out, *code);
                break;
            }
            default:
                return false;
            }
        }
        return false; // no closing quote
    }
};

} // namespace

std::optional<TJson> ParseJson(std::string_view text) {
    TJson value;
    if (!TParser(text).Document(value)) return std::nullopt;
    return value;
}

} // namespace vostral::online
