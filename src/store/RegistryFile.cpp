/*
 * Serves typed reads and writes of named values from a parsed document held in memory. The
 * constructor fills that document from the file, OpenKey settles which key the later calls
 * address, and reads go through one check of presence and type. Writes go through KeyToWrite,
 * which marks the contents as changed; Release turns them back into text and replaces the file
 * only when that mark is set. System errors from reading and replacing the file leave here as
 * registry exceptions, so callers handle one family of errors.
 */
#include "RegistryFile.h"

#include "FileStore.h"
#include "RegFileParser.h"
#include "RegFileWriter.h"
#include "Utf16.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace vostral {

namespace {

// What a file line cannot hold in a key or value name.
bool HasLineBreak(std::string_view text) {
    // The length 3 is given because the NUL belongs to the set; without it the view would end
    // before the NUL and such names would pass.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

std::string TypeName(std::uint32_t type) {
    switch (type) {
    case RegNone:
        return "data without a type (REG_NONE)";
    case RegSz:
        return "a string (REG_SZ)";
    case RegExpandSz:
        return "an expandable string (REG_EXPAND_SZ)";
    case RegBinary:
        return "binary data (REG_BINARY)";
    case RegDword:
        return "a 32-bit integer (REG_DWORD)";
    case RegMultiSz:
        return "a list of strings (REG_MULTI_SZ)";
    case RegQword:
        return "a 64-bit integer (REG_QWORD)";
    default:
        return "data of registry type " + std::to_string(type);
    }
}

} // namespace

// With no file there, bytes stays empty and so does Contents. The parser runs outside the try
// block since it raises the registry's own exception.
TRegistryFile::TRegistryFile(std::string path) : FilePath(std::move(path)) {
    std::optional<std::string> bytes;
    try {
        bytes = ReadWholeFile(FilePath);
    } catch (const std::system_error& error) {
        throw ERegistryException(error.what());
    }
    if (bytes) Contents = ParseRegFile(*bytes, FilePath);
}

bool TRegistryFile::OpenKey(std::string_view key, bool canCreate) {
    std::string path;
    if (!key.empty() && key.front() == '\\') {
        path = RootKey;
        path += key;
    } else {
        // An empty key gives the open path plus a backslash, which the loop below strips again, so
        // the same key stays open. In the same way "\" alone comes down to the root.
        path = OpenPath + '\\';
        path += key;
    }
    while (path.size() > RootKey.size() && path.back() == '\\')
        path.pop_back();
    // Every refusal returns before OpenPath is assigned, which keeps the former key open. A
    // doubled backslash would mean a key without a name, which the parser rejects in a key line.
    if (HasLineBreak(path) || path.find("\\\\") != std::string::npos) return false;
    if (path != RootKey && !Contents.KeyExists(path)) {
        if (!canCreate) return false;
        Contents.AddKey(path);
    }
    OpenPath = std::move(path);
    return true;
}

bool TRegistryFile::ValueExists(std::string_view name) {
    const TRegKey* key = Contents.FindKey(OpenPath);
    return key && key->FindValue(name);
}

void TRegistryFile::Fail(std::string_view name, const std::string& what) const {
    throw ERegistryException(FilePath + ": value \"" + std::string(name) + "\" of key " + OpenPath +
                             ": " + what);
}

const TRegValue& TRegistryFile::ValueToRead(std::string_view name, std::uint32_t type) {
    const TRegKey* key = Contents.FindKey(OpenPath);
    const TRegValue* value = key ? key->FindValue(name) : nullptr;
    if (!value) Fail(name, "there is no such value");
    const bool stringWanted = type == RegSz;
    // An expandable string passes where a string is wanted, and its text is returned unexpanded.
    const bool typeFits = value->Type == type || (stringWanted && value->Type == RegExpandSz);
    if (!typeFits) Fail(name, "expected " + TypeName(type) + ", found " + TypeName(value->Type));
    // The parser takes "hex(4):" with any number of bytes, so the length is checked here;
    // ReadInteger indexes four bytes relying on it.
    if (type == RegDword && value->Data.size() != 4)
        Fail(name,
             TypeName(type) + " of " + std::to_string(value->Data.size()) + " bytes instead of 4");
    return *value;
}

std::string TRegistryFile::ReadString(std::string_view name) {
    const TRegValue& value = ValueToRead(name, RegSz);
    // The text ends at its first NUL, as the registry's readers take it.
    std::span<const std::uint8_t> units(value.Data);
    // Steps by whole UTF-16 units, since a lone zero byte is half of an ordinary letter: "A" is
    // stored as 41 00 00 00, and only the pair at 2 ends it. Data without a NUL is taken whole.
    for (std::size_t i = 0; i + 1 < units.size(); i += 2) {
        if (units[i] == 0 && units[i + 1] == 0) {
            units = units.first(i);
            break;
        }
    }
    return Utf16LeToUtf8(units);
}

std::int32_t TRegistryFile::ReadInteger(std::string_view name) {
    const auto& d = ValueToRead(name, RegDword).Data;
    // Lowest byte first: 26 01 00 00 gives 0x126, or 294. The top byte is widened to unsigned
    // before its shift so that it cannot run into the sign bit of an int.
    return static_cast<std::int32_t>(d[0] | (d[1] << 8u) | (d[2] << 16u) |
                                     (std::uint32_t{d[3]} << 24u));
}

std::size_t TRegistryFile::ReadBinaryData(std::string_view name, std::span<std::uint8_t> buffer) {
    const auto& data = ValueToRead(name, RegBinary).Data;
    if (data.size() > buffer.size())
        Fail(name, std::to_string(data.size()) + " bytes of binary data do not fit into " +
                       std::to_string(buffer.size()));
    std::copy(data.begin(), data.end(), buffer.begin());
    return data.size();
}

TRegKey& TRegistryFile::KeyToWrite(std::string_view name) {
    if (HasLineBreak(name)) Fail(name, "a value name cannot hold a line break");
    Changed = true;
    // OpenKey also accepts the root and parents that have no section of their own, so the key may
    // first have to be added here.
    return Contents.AddKey(OpenPath);
}

void TRegistryFile::WriteString(std::string_view name, std::string_view value) {
    std::vector<std::uint8_t> data = Utf8ToUtf16Le(value);
    data.insert(data.end(), {0, 0});
    KeyToWrite(name).SetValue(name, RegSz, std::move(data));
}

void TRegistryFile::WriteInteger(std::string_view name, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    std::vector<std::uint8_t> data;
    for (int i = 0; i < 4; ++i)
        data.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    KeyToWrite(name).SetValue(name, RegDword, std::move(data));
}

void TRegistryFile::WriteBinaryData(std::string_view name, std::span<const std::uint8_t> data) {
    KeyToWrite(name).SetValue(name, RegBinary, {data.begin(), data.end()});
}

void TRegistryFile::Release() {
    // The key is closed even when there is nothing to save or the save fails; the next session
    // starts from the root.
    OpenPath = RootKey;
    if (!Changed) return;
    try {
        ReplaceFileAtomically(FilePath, FormatRegFile(Contents));
    } catch (const std::system_error& error) {
        const std::string what = "cannot save the settings: " + std::string(error.what());
        // std::errc has no name for an exceeded quota, hence the comparison with the raw EDQUOT.
        if (error.code() == std::errc::no_space_on_device || error.code().value() == EDQUOT)
            throw EStoreFull(what);
        throw ERegistryException(what);
    }
    // Reached only after the file was replaced: after a failure the mark stays set and the next
    // Release tries again.
    Changed = false;
}

} // namespace vostral
