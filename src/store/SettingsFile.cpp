#include "SettingsFile.h"

#include "RegistryFile.h"

namespace vostral {

void LoadSettingsFile(const std::string& path, TSettings& settings, THiScore& hiScore) {
    TRegistryFile store(path);
    LoadSettings(store, settings, hiScore);
}

void SaveSettingsFile(const std::string& path, const TSettings& settings, const THiScore& hiScore) {
    TRegistryFile store(path);
    SaveSettings(store, settings, hiScore);
}

void SaveHiScoreFile(const std::string& path, const THiScore& hiScore) {
    TRegistryFile store(path);
    SaveHiScore(store, hiScore);
}

} // namespace vostral
