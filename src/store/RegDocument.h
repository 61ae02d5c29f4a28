// The contents of a store file in the registry's own model: keys by full path
// ("HKEY_CURRENT_USER\Software\Kelvane\Vostral"), each with named values, every value a
// registry type and its raw data. Strings are kept as the registry keeps them, UTF-16LE with
// a terminating NUL, so a value the game does not know goes back to the file unchanged.
// Names of keys and values match without regard to ASCII case, as in the registry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vostral {

// Registry value types, numbered as the registry numbers them.
enum TRegType : std::uint32_t {
    RegNone = 0,
    RegSz = 1,
    RegExpandSz = 2,
    RegBinary = 3,
    RegDword = 4,
    RegMultiSz = 7,
    RegQword = 11,
};

struct TRegValue {
    std::string Name; // UTF-8; empty for the key's default value ("@" in the file)
    std::uint32_t Type = RegNone;
    std::vector<std::uint8_t> Data;
    std::vector<std::string> CommentsBefore; // the file's ";" lines above the value

    bool operator==(const TRegValue&) const = default;
};

struct TRegKey {
    std::string Path; // from the root key, without brackets
    std::vector<TRegValue> Values;
    std::vector<std::string> CommentsBefore; // ";" lines above the key's line
    std::vector<std::string> CommentsAfter;  // ";" lines that end the file, after the last key

    TRegValue* FindValue(std::string_view name);
    const TRegValue* FindValue(std::string_view name) const;
    // Replaces the value of that name, or adds it after the others.
    TRegValue& SetValue(std::string_view name, std::uint32_t type, std::vector<std::uint8_t> data);
    void DeleteValue(std::string_view name);

    bool operator==(const TRegKey&) const = default;
};

struct TRegDocument {
    std::vector<TRegKey> Keys;         // in file order
    std::vector<std::string> Comments; // ";" lines of a file that has no key

    TRegKey* FindKey(std::string_view path);
    const TRegKey* FindKey(std::string_view path) const;
    // A key exists if it has its own section or is the parent of one.
    bool KeyExists(std::string_view path) const;
    // Finds the key or adds it before the first key that sorts after it, comparing the paths
    // name by name, so a file in the registry editor's order (each key right before the keys
    // below it) stays in that order.
    TRegKey& AddKey(std::string_view path);
    // Removes the key and every key below it.
    void DeleteKeyTree(std::string_view path);

    bool operator==(const TRegDocument&) const = default;
};

// Equal names for the registry: ASCII letters match either case.
bool SameRegName(std::string_view a, std::string_view b);
// The name with its ASCII letters in upper case: equal for every two names SameRegName matches,
// for finding names in an index.
std::string FoldedRegName(std::string_view name);

} // namespace vostral
