/*
 * Reads and writes the world tables' settings under their own key of the store. The registry
 * functions work on a store the caller has opened; the file functions wrap them, and only saving
 * takes the store's lock. Reading is lenient, each value falling back by itself, so one bad value
 * does not spoil the others.
 */
#include "WorldSettings.h"

#include "Registry.h"
#include "RegistryFile.h"
#include "StoreLock.h"

#include <string_view>

namespace vostral {

namespace {

constexpr std::string_view WorldKey = "\\Software\\Kelvane\\Vostral\\World";

std::string StringOr(TRegistry& registry, std::string_view name) {
    try {
        return registry.ValueExists(name) ? registry.ReadString(name) : std::string();
    } catch (const ERegistryException&) {
        return {}; // of another type: as if it were not there
    }
}

// A number other than 1 or 2 also counts as not asked, so a stray value is never taken for
// consent.
TWorldConsent ConsentOf(TRegistry& registry) {
    try {
        if (!registry.ValueExists("Send")) return TWorldConsent::NotAsked;
        const std::int32_t value = registry.ReadInteger("Send");
        if (value == 1) return TWorldConsent::Send;
        if (value == 2) return TWorldConsent::DontSend;
    } catch (const ERegistryException&) {}
    return TWorldConsent::NotAsked;
}

} // namespace

TWorldSettings ReadWorldSettings(TRegistry& registry) {
    TWorldSettings settings;
    if (registry.OpenKey(WorldKey, false)) {
        settings.Server = StringOr(registry, "Server");
        settings.Consent = ConsentOf(registry);
        settings.Name = StringOr(registry, "Name");
        settings.Token = StringOr(registry, "Token");
    }
    return settings;
}

// Replaces all four values: a field left empty in settings overwrites the stored one, the token
// included.
void WriteWorldSettings(TRegistry& registry, const TWorldSettings& settings) {
    registry.OpenKey(WorldKey, true);
    registry.WriteString("Server", settings.Server);
    registry.WriteInteger("Send", static_cast<std::int32_t>(settings.Consent));
    registry.WriteString("Name", settings.Name);
    registry.WriteString("Token", settings.Token);
}

TWorldSettings ReadWorldSettingsFile(const std::string& path) {
    TRegistryFile store(path);
    return ReadWorldSettings(store); // read only: nothing is written back
}

void SaveWorldSettingsFile(const std::string& path, const TWorldSettings& settings) {
    // Taken before the file is read, so that no other window's save can fall between the read and
    // the write and be lost. Declared first, it is also released last, after store is gone.
    const TStoreLock lock(path, TStoreLock::Patience);
    TRegistryFile store(path);
    WriteWorldSettings(store, settings);
    store.Release();
}

} // namespace vostral
