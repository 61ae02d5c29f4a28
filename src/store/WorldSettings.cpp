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

TWorldSettings ReadWorldSettingsFile(const std::string& path) {
    TRegistryFile store(path);
    TWorldSettings settings;
    if (store.OpenKey(WorldKey, false)) {
        settings.Server = StringOr(store, "Server");
        settings.Consent = ConsentOf(store);
        settings.Name = StringOr(store, "Name");
        settings.Token = StringOr(store, "Token");
    }
    return settings; // read only: nothing is written back
}

void SaveWorldSettingsFile(const std::string& path, const TWorldSettings& settings) {
    const TStoreLock lock(path, TStoreLock::Patience);
    TRegistryFile store(path);
    store.OpenKey(WorldKey, true);
    store.WriteString("Server", settings.Server);
    store.WriteInteger("Send", static_cast<std::int32_t>(settings.Consent));
    store.WriteString("Name", settings.Name);
    store.WriteString("Token", settings.Token);
    store.Release();
}

} // namespace vostral
