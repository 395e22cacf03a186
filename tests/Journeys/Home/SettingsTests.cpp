/*
 * Checks the settings dialog: its switches, its language list and its two badges, along with what
 * outlives the process. The constructor prepares the role, so a test can go straight to opening
 * the dialog. The lasting choices are tested in two launches, the first of which ends in a kill,
 * so they have to be stored by then.
 */
#include "Game/UI/SettingUI.h"

#include "Engine/Storage/SettingsStore.h"
#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Game/Config.h"
#include "Game/Data/PlayerPrefsManager.h"
#include "Game/UI/LevelSelectedUI.h"
#include "Support/Journey.h"

#include <gmock/gmock.h>

namespace Testing
{
namespace
{
using testing::ElementsAre;

class Settings : public Journey
{
protected:
    Settings() { PrepareVeteran(); }

    void Open()
    {
        Boot();
        Tap<LevelSelectedUI>("btn_set");
    }

    // Rows count from 1, and a switch is on when its "open" part is shown.
    bool IsOn(int row) { return Shows<SettingUI>(fmt::format("dialog/bot/text{}/ButtonSwitch/open", row)); }
    std::array<bool, 3> Switches() { return {IsOn(1), IsOn(2), IsOn(3)}; }
};

TEST_F(Settings, ChoicesOutliveAFlatBattery)
{
    Launch([this] {
        Open();
        EXPECT_EQ(TextOf<SettingUI>("dialog/bot/text4/Dropdown"), "English");
        EXPECT_THAT(Switches(), ElementsAre(true, true, true));

        Tap<SettingUI>("dialog/bot/text4/Dropdown");
        Tap<SettingUI>("dialog/bot/text4/Dropdown/list/rows/option1");
        EXPECT_EQ(TextOf<SettingUI>("dialog/ribbon"), "设置");
        EXPECT_EQ(TextOf<SettingUI>("dialog/bot/Uid"), fmt::format("玩家ID：{}", ServerRole().uid()));

        // Row 3 is tapped twice and ends up on again, so the next launch has to show off, off, on.
        for (const int row : {1, 2, 3, 3})
            Tap<SettingUI>(fmt::format("dialog/bot/text{}/ButtonSwitch", row));
        Kill();
    });
    Launch([this] {
        Open();
        EXPECT_EQ(TextOf<SettingUI>("dialog/ribbon"), "设置");
        EXPECT_EQ(TextOf<SettingUI>("dialog/bot/text4/Dropdown"), "中文");
        EXPECT_THAT(Switches(), ElementsAre(false, false, true));
        // The fallback passed here is true, so a false can only come from a stored value.
        for (const char* key : {"SETTING_MUSIC", "SETTING_SOUND"})
            EXPECT_FALSE(PlayerPrefsManager::Instance().GetBool(key, true)) << key;
    });
}

TEST_F(Settings, TheStagePageBehindFollowsTheLanguage)
{
    Open();
    Tap<SettingUI>("dialog/bot/text4/Dropdown");
    Tap<SettingUI>("dialog/bot/text4/Dropdown/list/rows/option1");
    // The keys are looked up after the switch, so the expected texts are in the new language, as
    // the page behind the dialog must be.
    const std::vector<std::string> texts = Texts<LevelSelectedUI>("PageView");
    for (const char* key : {"LEVEL_FIRST_CLEAR", "ITEM_MARK_CERTAIN"})
        EXPECT_THAT(texts, testing::Contains(Localize(key)));
    EXPECT_THAT(texts, testing::Contains(testing::HasSubstr(Localize("LEVEL_NAME5"))));
}

TEST_F(Settings, TheCommunityBadgeGoesWithTheFirstVisit)
{
    std::vector<std::string> opened;
    // Records the address in place of opening it.
    Host.OpenUrl = [&opened](const std::string& url) { opened.push_back(url); };
    Open();
    EXPECT_TRUE(Shows<SettingUI>("dialog/bot/Discord/badge"));

    Tap<SettingUI>("dialog/bot/Discord");
    EXPECT_THAT(opened, ElementsAre(Config::DISCORD_URL()));

    Tap<SettingUI>("dialog/top/btn_close");
    // One visit clears both badges, the one in the dialog and the one on the button that leads to
    // it.
    EXPECT_FALSE(Shows<LevelSelectedUI>("btn_set/badge"));
    Tap<LevelSelectedUI>("btn_set");
    EXPECT_FALSE(Shows<SettingUI>("dialog/bot/Discord/badge"));
}

TEST_F(Settings, TheSupportBadgeFollowsUnreadReplies)
{
    Open();
    EXPECT_FALSE(Shows<SettingUI>("dialog/bot/AIHelper/badge"));

    // The number has to be stored before the notification, which makes the open dialog show it.
    SettingsStore::SetInt("AIHELP_UNREAD_MSG_NUM", 2);
    Platform::OnUpdateAIHelpRedPoint();
    EXPECT_TRUE(Shows<SettingUI>("dialog/bot/AIHelper/badge"));

    Tap<SettingUI>("dialog/bot/AIHelper");
    EXPECT_FALSE(Shows<SettingUI>("dialog/bot/AIHelper/badge"));
}
}
}
