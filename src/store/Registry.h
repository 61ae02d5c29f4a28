// The settings store as the game addresses it: keys by absolute path under the user's root
// ("\Software\Kelvane\Vostral\Form"), each holding named values of a type. TRegistryFile keeps
// them in a file; a backend on the Windows registry itself can take its place, since the
// settings reach the store only through this interface.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vostral {

// The one error of the store: a value read as the wrong type, binary data too long for its
// buffer, a write that failed, a store file that cannot be read or parsed. The message says
// which file, key and value, and what is wrong.
class ERegistryException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A write that failed for want of room (the disk, or the player's quota, is full): room made
// elsewhere on the same file system may let it through.
class EStoreFull : public ERegistryException {
public:
    using ERegistryException::ERegistryException;
};

class TRegistry {
public:
    virtual ~TRegistry() = default;

    // Opens key (absolute with a leading backslash, or relative to the open key), creating it
    // if it is missing and canCreate is set. On success the key opened before is closed; on
    // failure it stays open.
    virtual bool OpenKey(std::string_view key, bool canCreate) = 0;
    virtual bool ValueExists(std::string_view name) = 0;

    // Reads raise ERegistryException for a value that is missing or of another type.
    virtual std::string ReadString(std::string_view name) = 0;
    virtual std::int32_t ReadInteger(std::string_view name) = 0;
    // Copies binary data to the start of buffer and returns its length; raises if it is
    // longer than buffer.
    virtual std::size_t ReadBinaryData(std::string_view name, std::span<std::uint8_t> buffer) = 0;

    // Writes raise ERegistryException when they fail.
    virtual void WriteString(std::string_view name, std::string_view value) = 0;
    virtual void WriteInteger(std::string_view name, std::int32_t value) = 0;
    virtual void WriteBinaryData(std::string_view name, std::span<const std::uint8_t> data) = 0;

    // Ends a session: closes the open key and makes the writes lasting. The registry has them
    // already; a store file is written here, and raises ERegistryException if it cannot be.
    virtual void Release() = 0;

protected:
    TRegistry() = default;
    TRegistry(const TRegistry&) = default;
    TRegistry& operator=(const TRegistry&) = default;
};

} // namespace vostral
