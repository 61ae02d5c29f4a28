/*
 * Reads translations out of a Qt Linguist TS document and looks them up by context and source
 * text. ReadTsEntries walks the contexts and the messages inside them with FindElement, a plain
 * text search rather than a full XML parser, and decodes the pieces with Unescaped. TCatalogue
 * then keeps the finished entries only, so that an unfinished one shows its source text just as a
 * missing one does.
 */
#include "Catalogue.h"

namespace vostral {

namespace {

// The five entities of XML and numeric character references, as lupdate writes them.
std::string Unescaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '&') {
            out += text[i];
            continue;
        }
        const std::size_t end = text.find(';', i);
        // An ampersand with no semicolon anywhere after it stands for itself.
        if (end == std::string_view::npos) {
            out += text[i];
            continue;
        }
        const std::string_view name = text.substr(i + 1, end - i - 1);
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (name.size() > 1 && name[0] == '#') {
            const bool hex = name[1] == 'x';
            unsigned long code = 0;
            try {
                // stoul raises an exception when there are no digits, as in "&#x;", or when the
                // number is too large; a question mark then stands in for the character.
                code = std::stoul(std::string(name.substr(hex ? 2 : 1)), nullptr, hex ? 16 : 10);
            } catch (...) {
                code = '?';
            }
            if (code < 0x80) {
                out += static_cast<char>(code);
            } else if (code < 0x800) {
                // "&#233;" is 0xE9 and comes out as the bytes C3 A9.
                out += static_cast<char>(0xC0 | (code >> 6));
                out += static_cast<char>(0x80 | (code & 0x3F));
            } else if (code < 0x10000) {
                out += static_cast<char>(0xE0 | (code >> 12));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
            } else {
                out += static_cast<char>(0xF0 | (code >> 18));
                out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (code & 0x3F));
            }
        } else {
            // An unknown entity is kept as written, with its ampersand and semicolon.
            out += text.substr(i, end - i + 1);
        }
        // Going on after the semicolon decodes the text just once: "&amp;lt;" becomes "&lt;" and
        // not "<".
        i = end;
    }
    return out;
}

// The element <tag ...>...</tag> that starts at or after from and before limit: its opening
// tag's attributes and its content; npos in End when there is none.
struct TElement {
    // Both are views into the text that was searched, which must outlive the element. End is an
    // offset into that same text, from which the search for the next element can go on.
    std::string_view Attributes;
    std::string_view Content;
    std::size_t End = std::string_view::npos;
};

TElement FindElement(std::string_view xml, std::string_view tag, std::size_t from,
                     std::size_t limit) {
    const std::string open = "<" + std::string(tag);
    const std::string close = "</" + std::string(tag) + ">";
    for (std::size_t at = xml.find(open, from); at != std::string_view::npos && at < limit;
         at = xml.find(open, at + 1)) {
        const std::size_t after = at + open.size();
        // The name must end here, or a search for "source" would also stop at a longer tag that
        // begins with the same letters.
        if (after >= xml.size() || (xml[after] != '>' && xml[after] != ' ' && xml[after] != '/'))
            continue;
        const std::size_t tagEnd = xml.find('>', after);
        if (tagEnd == std::string_view::npos || tagEnd >= limit) return {};
        TElement element;
        // A self-closing element has no closing tag to look for; searching for one would run on
        // into a later element. Content stays empty, while End still marks the element as found.
        if (xml[tagEnd - 1] == '/') { // <translation type="unfinished"/>
            element.Attributes = xml.substr(after, tagEnd - 1 - after);
            element.End = tagEnd + 1;
            return element;
        }
        // The first closing tag ends the element, so an element nested in another of the same name
        // is not supported.
        const std::size_t closeAt = xml.find(close, tagEnd);
        if (closeAt == std::string_view::npos || closeAt >= limit) return {};
        element.Attributes = xml.substr(after, tagEnd - after);
        element.Content = xml.substr(tagEnd + 1, closeAt - tagEnd - 1);
        element.End = closeAt + close.size();
        return element;
    }
    return {};
}

} // namespace

std::vector<TCatalogueEntry> ReadTsEntries(std::string_view xml) {
    std::vector<TCatalogueEntry> entries;
    for (TElement context = FindElement(xml, "context", 0, xml.size());
         context.End != std::string_view::npos;
         context = FindElement(xml, "context", context.End, xml.size())) {
        // The inner searches run on body and m alone, so a message lacking a part cannot borrow it
        // from the next one. Their offsets count from the start of those views, not of xml.
        const std::string_view body = context.Content;
        const TElement name = FindElement(body, "name", 0, body.size());
        for (TElement message = FindElement(body, "message", 0, body.size());
             message.End != std::string_view::npos;
             message = FindElement(body, "message", message.End, body.size())) {
            const std::string_view m = message.Content;
            const TElement source = FindElement(m, "source", 0, m.size());
            const TElement translation = FindElement(m, "translation", 0, m.size());
            TCatalogueEntry entry;
            entry.Context = Unescaped(name.Content);
            entry.Source = Unescaped(source.Content);
            entry.Translation = Unescaped(translation.Content);
            // Any type attribute, such as "unfinished", "vanished" or "obsolete", marks a
            // translation as not to be used, and so does a missing translation element. The entry
            // is still returned, so a caller can see what remains to be translated.
            entry.Finished = translation.End != std::string_view::npos &&
                             translation.Attributes.find("type=") == std::string_view::npos;
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

TCatalogue::TCatalogue(const std::vector<TCatalogueEntry>& entries) {
    // When two finished entries share a context and source, the later one wins.
    for (const TCatalogueEntry& entry : entries)
        if (entry.Finished) Texts[{entry.Context, entry.Source}] = entry.Translation;
}

std::string TCatalogue::Translate(const TSourceText& text) const {
    // Both parts must match exactly: the same source text in another context is a different key.
    const auto found = Texts.find(std::pair<std::string, std::string>(text.Context, text.Source));
    return found != Texts.end() ? found->second : std::string(text.Source);
}

} // namespace vostral
