// The settings store on a file in the registry editor's export format: the keys of the
// user's root (HKEY_CURRENT_USER) with their values, and whatever else the file holds, kept as
// it was. The file is read when the store is made; writes change the contents in memory, and
// Release writes them back in one atomic replacement of the file.
#pragma once

#include "RegDocument.h"
#include "Registry.h"

#include <string>

namespace vostral {

class TRegistryFile final : public TRegistry {
public:
    static constexpr std::string_view RootKey = "HKEY_CURRENT_USER";

    // Reads the file at path; with no file there the store starts empty, as on a first start.
    // Raises ERegistryException if the file cannot be read or parsed.
    explicit TRegistryFile(std::string path);
    // A store that starts empty whatever the file at path holds, for a file yet to be made.
    struct TStartEmpty {};
    TRegistryFile(std::string path, TStartEmpty) : FilePath(std::move(path)) {}

    bool OpenKey(std::string_view key, bool canCreate) override;
    bool ValueExists(std::string_view name) override;
    std::string ReadString(std::string_view name) override;
    std::int32_t ReadInteger(std::string_view name) override;
    std::size_t ReadBinaryData(std::string_view name, std::span<std::uint8_t> buffer) override;
    void WriteString(std::string_view name, std::string_view value) override;
    void WriteInteger(std::string_view name, std::int32_t value) override;
    void WriteBinaryData(std::string_view name, std::span<const std::uint8_t> data) override;
    // Writes the file if a value was written since the store was made or last released.
    // Keys that were only created wait in memory for the next write of a value.
    void Release() override;

    const TRegDocument& Document() const { return Contents; }
    // The full path of the open key, from the root key.
    const std::string& CurrentKey() const { return OpenPath; }

private:
    // The value of that name in the open key, which must exist and be of type; raises the
    // registry error otherwise.
    const TRegValue& ValueToRead(std::string_view name, std::uint32_t type);
    TRegKey& KeyToWrite(std::string_view name);
    [[noreturn]] void Fail(std::string_view name, const std::string& what) const;

    std::string FilePath;
    TRegDocument Contents;
    std::string OpenPath{RootKey};
    bool Changed = false;
};

} // namespace vostral
