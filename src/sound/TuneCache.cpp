/*
 * Decides where a rendered tune is kept and under what name, and runs the helper program that
 * renders it. The name is a hash of what the rendering depends on, so a changed tune, soundfont or
 * rate leads to a new file instead of a stale one. The helper runs as a child process, and Poll or
 * Wait collects its exit status once and remembers the outcome.
 */
#include "TuneCache.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

extern char** environ;

namespace vostral {
namespace {

constexpr const char* Prefix = "Vostral-";
constexpr const char* Suffix = ".wav";
// Bumped whenever the rendering changes, so that older files are made again.
constexpr const char* RenderingVersion = "1";

// The 64-bit FNV-1a hash: each byte is XORed in before the multiplication, so the order of the Add
// calls matters. Changing that order renames every cached tune.
struct TFnv1a {
    std::uint64_t Hash = 0xcbf29ce484222325ull;
    void Add(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            Hash ^= bytes[i];
            Hash *= 0x100000001b3ull;
        }
    }
    // The terminating null is hashed too, so that "ab" followed by "c" differs from "a" followed
    // by "bc".
    void Add(const std::string& text) { Add(text.data(), text.size() + 1); }
};

} // namespace

std::optional<std::filesystem::path> TuneCacheFolder() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    // Only an absolute path counts; an unset, empty or relative value falls through to HOME.
    if (cache != nullptr && cache[0] == '/') return std::filesystem::path(cache) / "vostral";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::filesystem::path(home) / ".cache" / "vostral";
    return std::nullopt;
}

std::string TuneCacheName(const std::vector<std::uint8_t>& midi,
                          const std::vector<std::string>& soundFonts, int sampleRate) {
    TFnv1a hash;
    hash.Add(RenderingVersion);
    hash.Add(std::to_string(sampleRate));
    hash.Add(midi.data(), midi.size());
    for (const std::string& font : soundFonts) {
        // With an error code these calls do not throw: a soundfont that cannot be read adds fixed
        // fallback values to the hash instead.
        std::error_code error;
        const std::filesystem::path path = std::filesystem::absolute(font, error);
        hash.Add(path.string());
        hash.Add(std::to_string(std::filesystem::file_size(path, error)));
        hash.Add(std::to_string(
            std::filesystem::last_write_time(path, error).time_since_epoch().count()));
    }
    // The name takes 8 + 16 + 4 characters and the terminating null, 29 in all, so it fits.
    char name[40];
    std::snprintf(name, sizeof name, "%s%016llx%s", Prefix,
                  static_cast<unsigned long long>(hash.Hash), Suffix);
    return name;
}

void TidyTuneCache(const TCacheFolder& folder, const std::string& keep) {
    for (const std::string& name : folder.Names()) {
        if (name.starts_with(Prefix) && name.ends_with(Suffix) && name != keep) folder.Remove(name);
        // What a rendering killed midway left: the temporary file of a tune's replacement,
        // removed once its writer is gone.
        else if (name.starts_with(std::string(".") + Prefix))
            folder.RemoveIfAbandoned(name);
    }
}

std::optional<std::filesystem::path> TuneRendererBeside() {
    std::error_code error;
    // The link gives the program's real path whatever the current directory: /opt/game/vostral
    // leads to /opt/game/vostral-tune.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    auto renderer = program.parent_path() / "vostral-tune";
    if (::access(renderer.c_str(), X_OK) != 0) return std::nullopt;
    return renderer;
}

std::optional<TTuneRendering>
TTuneRendering::Start(const std::filesystem::path& renderer, const std::filesystem::path& midi,
                      const std::filesystem::path& target, int sampleRate,
                      const std::vector<std::string>& soundFonts, std::string& why) {
    std::vector<std::string> arguments{renderer.string(), std::to_string(sampleRate),
                                       target.string(), midi.string()};
    arguments.insert(arguments.end(), soundFonts.begin(), soundFonts.end());
    // These pointers lead into the strings of arguments, which must not grow or change from here
    // until the spawn.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // Run directly, without a shell: the paths are passed as they are.
    const int error = posix_spawn(&child, renderer.c_str(), nullptr, nullptr, argv.data(), environ);
    // posix_spawn returns the error number itself, so errno is not consulted.
    if (error != 0) {
        why = renderer.string() + ": " + std::error_code(error, std::generic_category()).message();
        return std::nullopt;
    }
    return TTuneRendering(child);
}

// A helper killed by a signal has not exited normally and counts as failed, like one with a
// nonzero exit code.
TTuneRendering::TState TTuneRendering::Finish(int status) {
    State = WIFEXITED(status) && WEXITSTATUS(status) == 0 ? TState::Done : TState::Failed;
    return State;
}

TTuneRendering::TState TTuneRendering::Poll() {
    // Once the child is collected its process number may be reused, so a settled state is returned
    // without asking again.
    if (State != TState::Running) return State;
    int status = 0;
    const pid_t done = ::waitpid(Child, &status, WNOHANG);
    if (done == 0) return State;
    if (done < 0) return State = TState::Failed;
    return Finish(status);
}

TTuneRendering::TState TTuneRendering::Wait() {
    if (State != TState::Running) return State;
    int status = 0;
    pid_t done = 0;
    while ((done = ::waitpid(Child, &status, 0)) < 0 && errno == EINTR) {}
    // An interrupted wait was repeated above; what is left, such as no such child, means the
    // outcome cannot be known.
    if (done < 0) return State = TState::Failed;
    return Finish(status);
}

} // namespace vostral
