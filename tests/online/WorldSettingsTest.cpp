// The world tables' settings in the store: what the player chose, and the token that makes
// them the owner of their rows, kept beside the rest and carried with the store.
#include "WorldSettings.h"

#include "RegistryFile.h"
#include "Settings.h"
#include "SettingsFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace vostral {
using test::TTempFolder;
namespace {

TEST(WorldSettingsTest, AStoreWithoutThemAsksBeforeSendingAndHasNoServer) {
    TTempFolder folder;
    const TWorldSettings settings = ReadWorldSettingsFile((folder.Path / "none.reg").string());
    EXPECT_EQ(settings.Server, "");
    EXPECT_EQ(settings.Consent, TWorldConsent::NotAsked);
    EXPECT_EQ(settings.Token, "");
}

TEST(WorldSettingsTest, AreKeptAndLeaveTheRecordAlone) {
    TTempFolder folder;
    const std::string path = (folder.Path / "Vostral.reg").string();
    TSettings plain;
    THiScore record;
    LoadSettingsFile(path, plain, record);
    record.MaxStage = 7;
    SaveSettingsFile(path, plain, record);

    const TWorldSettings written{"http://127.0.0.1:8080", TWorldConsent::Send, "名前",
                                 std::string(64, 'c')};
    SaveWorldSettingsFile(path, written);
    const TWorldSettings read = ReadWorldSettingsFile(path);
    EXPECT_EQ(read.Server, written.Server);
    EXPECT_EQ(read.Consent, TWorldConsent::Send);
    EXPECT_EQ(read.Name, written.Name);
    EXPECT_EQ(read.Token, written.Token);

    // A window saving its settings later keeps them, and they kept the record.
    THiScore loaded;
    LoadSettingsFile(path, plain, loaded);
    EXPECT_EQ(loaded.MaxStage, 7);
    SaveSettingsFile(path, plain, loaded);
    EXPECT_EQ(ReadWorldSettingsFile(path).Token, written.Token);
}

TEST(WorldSettingsTest, ADamagedValueReadsAsItsDefault) {
    TTempFolder folder;
    const std::string path = (folder.Path / "Vostral.reg").string();
    {
        TRegistryFile store(path);
        store.OpenKey("\\Software\\Kelvane\\Vostral\\World", true);
        store.WriteInteger("Server", 5);
        store.WriteString("Send", "yes");
        store.WriteString("Token", "abc");
        store.Release();
    }
    const TWorldSettings read = ReadWorldSettingsFile(path);
    EXPECT_EQ(read.Server, "");
    EXPECT_EQ(read.Consent, TWorldConsent::NotAsked);
    EXPECT_EQ(read.Token, "abc"); // kept as it is; never sent unless it is a token (IsToken)
}

} // namespace
} // namespace vostral
