/*
 * Looks up, adds and removes keys and values held in plain vectors, by linear search. Names are
 * compared through FoldCase, so lookup, ordering and subtree tests agree on which names are equal.
 * Pointers and references handed out point into those vectors: a later insertion or removal can
 * leave them dangling.
 */
#include "RegDocument.h"

#include <algorithm>

namespace vostral {

namespace {

char FoldCase(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// Compares key paths name by name, so that a key sorts right before the keys below it.
bool SortsBefore(std::string_view a, std::string_view b) {
    // Comparing whole paths as text would put "A B" between "A" and "A\C", as a space sorts below
    // a backslash. Here "A" meets "A B" first, so "A\C" stays right after "A".
    while (!a.empty() && !b.empty()) {
        const std::string_view nameA = a.substr(0, a.find('\\'));
        const std::string_view nameB = b.substr(0, b.find('\\'));
        if (!SameRegName(nameA, nameB))
            return std::lexicographical_compare(
                nameA.begin(), nameA.end(), nameB.begin(), nameB.end(),
                [](char x, char y) { return FoldCase(x) < FoldCase(y); });
        // The last name has no backslash after it; min keeps remove_prefix within the text.
        a.remove_prefix(std::min(a.size(), nameA.size() + 1));
        b.remove_prefix(std::min(b.size(), nameB.size() + 1));
    }
    // All shared names match: the parent sorts first, and equal paths give false.
    return a.empty() && !b.empty();
}

// path lies inside the tree rooted at parent (or is parent).
bool IsWithin(std::string_view path, std::string_view parent) {
    if (path.size() < parent.size() || !SameRegName(path.substr(0, parent.size()), parent))
        return false;
    // The backslash keeps "A\BC" out of the tree of "A\B".
    return path.size() == parent.size() || path[parent.size()] == '\\';
}

template <typename TKeys>
auto FindIn(TKeys& keys, std::string_view path) {
    const auto found = std::find_if(
        keys.begin(), keys.end(), [&](const TRegKey& key) { return SameRegName(key.Path, path); });
    return found == keys.end() ? nullptr : &*found;
}

template <typename TValues>
auto FindValueIn(TValues& values, std::string_view name) {
    const auto found = std::find_if(values.begin(), values.end(), [&](const TRegValue& value) {
        return SameRegName(value.Name, name);
    });
    return found == values.end() ? nullptr : &*found;
}

} // namespace

bool SameRegName(std::string_view a, std::string_view b) {
    // The sizes must match first, since std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return FoldCase(x) == FoldCase(y);
           });
}

std::string FoldedRegName(std::string_view name) {
    std::string folded(name.size(), '\0');
    std::transform(name.begin(), name.end(), folded.begin(), FoldCase);
    return folded;
}

TRegValue* TRegKey::FindValue(std::string_view name) {
    return FindValueIn(Values, name);
}

const TRegValue* TRegKey::FindValue(std::string_view name) const {
    return FindValueIn(Values, name);
}

TRegValue& TRegKey::SetValue(std::string_view name, std::uint32_t type,
                             std::vector<std::uint8_t> data) {
    TRegValue* value = FindValue(name);
    // A value already there keeps its place, its comments and its name's spelling.
    if (!value) {
        value = &Values.emplace_back();
        value->Name = name;
    }
    value->Type = type;
    value->Data = std::move(data);
    return *value;
}

void TRegKey::DeleteValue(std::string_view name) {
    std::erase_if(Values, [&](const TRegValue& value) { return SameRegName(value.Name, name); });
}

TRegKey* TRegDocument::FindKey(std::string_view path) {
    return FindIn(Keys, path);
}

const TRegKey* TRegDocument::FindKey(std::string_view path) const {
    return FindIn(Keys, path);
}

bool TRegDocument::KeyExists(std::string_view path) const {
    // With only "A\B" stored, "A" exists although FindKey returns null for it.
    return std::any_of(Keys.begin(), Keys.end(),
                       [&](const TRegKey& key) { return IsWithin(key.Path, path); });
}

TRegKey& TRegDocument::AddKey(std::string_view path) {
    if (TRegKey* key = FindKey(path)) return *key;
    // If no key sorts after path, this is the end and the key is appended. Keys already there are
    // never reordered.
    const auto after = std::find_if(
        Keys.begin(), Keys.end(), [&](const TRegKey& key) { return SortsBefore(path, key.Path); });
    TRegKey& key = *Keys.insert(after, TRegKey{});
    key.Path = path;
    return key;
}

void TRegDocument::DeleteKeyTree(std::string_view path) {
    std::erase_if(Keys, [&](const TRegKey& key) { return IsWithin(key.Path, path); });
}

} // namespace vostral
