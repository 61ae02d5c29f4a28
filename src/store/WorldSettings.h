// The world tables' settings in the store, under their own key:
//
//   \Software\Kelvane\Vostral\World   "Server"  string, the server's address ("" for none)
//                                     "Send"    32-bit integer: 0 not asked yet, 1 yes, 2 no
//                                     "Name"    string, the player's world name, once made
//                                     "Token"   string, the player's secret token, once made
//
// The token is what makes the player the owner of their rows: the store carries it, so that a
// player who copies the store to another machine is the same player there. It is written and
// read here only; nothing shows or logs it. A value that is missing or of another type reads as
// its default. Each value is written under the store's lock, on its own, so that a window that
// closes later keeps what another one wrote.
#pragma once

#include <cstdint>
#include <string>

namespace vostral {

enum class TWorldConsent : std::int32_t { NotAsked = 0, Send = 1, DontSend = 2 };

struct TWorldSettings {
    std::string Server;
    TWorldConsent Consent = TWorldConsent::NotAsked;
    std::string Name;
    std::string Token;
};

class TRegistry;

// What the registry holds; leaves it open.
TWorldSettings ReadWorldSettings(TRegistry& registry);
// Writes every value of settings; leaves the registry open (Release writes it).
void WriteWorldSettings(TRegistry& registry, const TWorldSettings& settings);

// What the store at path holds; the defaults for no file.
TWorldSettings ReadWorldSettingsFile(const std::string& path);

// Writes every value of settings under the store's lock; raises ERegistryException when the
// store cannot be locked, read or written.
void SaveWorldSettingsFile(const std::string& path, const TWorldSettings& settings);

} // namespace vostral
