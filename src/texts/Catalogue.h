// A translation read from a Qt .ts file, for the programs that run without Qt (the simulator,
// the browser's module, the tests): every message's context, source and translation, and
// whether a translator has finished it. Built when a language is chosen, never during play.
#pragma once

#include "Render.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vostral {

struct TCatalogueEntry {
    std::string Context;
    std::string Source;
    std::string Translation;
    bool Finished = true; // no type="unfinished", "vanished" or "obsolete"
};

// The messages of a .ts file in their order. A file that is not one gives no entries.
std::vector<TCatalogueEntry> ReadTsEntries(std::string_view xml);

class TCatalogue final : public TTranslator {
public:
    TCatalogue() = default;
    explicit TCatalogue(const std::vector<TCatalogueEntry>& entries);

    // The finished translation, or the source text where there is none.
    std::string Translate(const TSourceText& text) const override;
    std::size_t Size() const { return Texts.size(); }

private:
    std::map<std::pair<std::string, std::string>, std::string, std::less<>> Texts;
};

} // namespace vostral
