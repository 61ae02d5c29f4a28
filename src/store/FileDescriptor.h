// The two steps every file the game keeps is written with: a descriptor that is closed when
// it goes out of scope, and writing a whole text to it.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string_view>
#include <utility>

namespace vostral {

class TFileDescriptor {
public:
    explicit TFileDescriptor(int descriptor) : Descriptor(descriptor) {}
    ~TFileDescriptor() {
        if (Descriptor >= 0) ::close(Descriptor);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    int Get() const { return Descriptor; }
    // Gives the descriptor away; this one closes nothing.
    int Release() { return std::exchange(Descriptor, -1); }
    void Reset(int descriptor) {
        if (Descriptor >= 0) ::close(Descriptor);
        Descriptor = descriptor;
    }
    // Closes now, so that a failure to close is seen: 0, or -1 with errno set.
    int Close() { return ::close(std::exchange(Descriptor, -1)); }

private:
    int Descriptor;
};

// Writes all of contents, going on after an interrupted write. False, with errno set, if the
// system refuses; a write that writes nothing counts as a refusal (EIO) rather than a reason
// to try for ever.
inline bool WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return false;
        if (written == 0) {
            errno = EIO;
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace vostral
