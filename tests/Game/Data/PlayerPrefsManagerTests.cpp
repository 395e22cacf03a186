/*
 * Checks that preferences are kept apart per player, except for keys that belong to the device,
 * and that arrays and maps survive saving and reading. Players are switched by syncing a role with
 * another uid, and the raw settings store is read or written beside the manager to show the key
 * that is really used, such as SETTING_MUSIC_10023.
 */
#include "Game/Data/PlayerPrefsManager.h"

#include "Engine/Storage/SettingsStore.h"
#include "Game/Save/SaveManager.h"
#include "Support/EngineTest.h"

namespace Game::Data
{
namespace
{
using Engine::SettingsStore;

class PlayerPrefsTest : public Testing::EngineTest
{
protected:
    static void LogIn(int64_t uid)
    {
        pb::Role role;
        role.set_uid(uid);
        SaveManager::Instance().Role().Sync(role);
    }

    PlayerPrefsManager& Prefs = PlayerPrefsManager::Instance();
};

TEST_F(PlayerPrefsTest, PlayersShareOnlyTheDevicesKeys)
{
    LogIn(10023);
    Prefs.SaveInt("LAN", 1);
    Prefs.SaveBool("SETTING_MUSIC", false);
    EXPECT_EQ(SettingsStore::GetInt("SETTING_MUSIC_10023", -1), 0);
    EXPECT_FALSE(Prefs.GetBool("SETTING_MUSIC", true));

    // This uid does not fit in 32 bits, so the key's suffix must come from the full 64-bit number.
    LogIn(5'000'000'000);
    EXPECT_EQ(Prefs.GetInt("LAN"), 1);
    EXPECT_TRUE(Prefs.GetBool("SETTING_MUSIC", true));
    // Stored behind the manager's back: a non-zero number other than 1 must read as true.
    SettingsStore::SetInt("HERO_AUTO_SKILL_5000000000", 5);
    EXPECT_TRUE(Prefs.GetBool("HERO_AUTO_SKILL"));

    Prefs.Clean("HERO_AUTO_SKILL");
    EXPECT_FALSE(Prefs.GetBool("HERO_AUTO_SKILL"));
    // Without a key the cleaning reaches beyond the current player: the key of 10023 goes too.
    Prefs.Clean();
    EXPECT_EQ(Prefs.GetInt("LAN"), 0);
    EXPECT_FALSE(SettingsStore::HasKey("SETTING_MUSIC_10023"));
}

TEST_F(PlayerPrefsTest, ArraysAndMapsComeBackOrReadAsNone)
{
    const PlayerPrefsManager::IntArray2 grid = {{1, 2}, {3, 4}};
    const PlayerPrefsManager::String2StringMap names = {{"a", "\"中\""}};
    Prefs.SaveIntArray("empty", {});
    Prefs.SaveIntArray2("grid", grid);
    Prefs.SaveString2StringMap("names", names);

    // A saved empty array is a value of its own, unlike the missing key below.
    EXPECT_THAT(Prefs.GetIntArray("empty"), testing::Optional(testing::IsEmpty()));
    EXPECT_EQ(Prefs.GetIntArray2("grid"), grid);
    EXPECT_EQ(Prefs.GetString2StringMap("names"), names);
    EXPECT_EQ(Prefs.GetIntArray("missing"), std::nullopt);
    // The stored map's value is text that is no number, so the whole map reads as none.
    EXPECT_EQ(Prefs.GetString2IntMap("names"), std::nullopt);
}
}
}
