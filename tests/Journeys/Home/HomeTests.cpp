/*
 * Walks the home screens as a player would: tabs and their locks, stage pages, stamina, guides,
 * the idle chest and the dialogs behind the buttons. A test first writes the player's record, then
 * boots, since the game takes the record over at login. Changes made later through Role show after
 * ComeHome, which enters the home state again. Stamina and the chest grow by the server's clock,
 * which PassTime moves. What a button did is read from the open screens, their texts and the
 * current state.
 */
#include "Engine/Storage/SettingsStore.h"
#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Data/PlayerPrefsManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Save/SaveManager.h"
#include "Game/State/StateBattle.h"
#include "Game/State/StateFish.h"
#include "Game/State/StateHome.h"
#include "Game/UI/Battle/BattleUI.h"
#include "Game/UI/BookUI.h"
#include "Game/UI/FishMainUI.h"
#include "Game/UI/Guides.h"
#include "Game/UI/HeaderUI.h"
#include "Game/UI/HintsUI.h"
#include "Game/UI/IdleRewardUI.h"
#include "Game/UI/LevelSelectedUI.h"
#include "Game/UI/MailUI.h"
#include "Game/UI/MainUI.h"
#include "Game/UI/PetUI.h"
#include "Game/UI/ResAniUI.h"
#include "Game/UI/SettingUI.h"
#include "Game/UI/SignUI.h"
#include "Game/UI/TalentUI.h"
#include "Support/Journey.h"

namespace Testing
{
namespace
{
using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Home : public Journey
{
protected:
    void TapTab(std::string_view tab) { Tap<MainUI>(fmt::format("tab/tabs/{}", tab)); }

    void SetStage(int stage)
    {
        // Writes to the stored record, so it belongs before Boot.
        EditRecord([&](LocalServer::PlayerRecord& record) { record.mutable_role()->set_currentstage(stage); });
    }

    /// As on coming back from a battle.
    void ComeHome()
    {
        FSMManager::Instance().ChangeTo<StateHome>({"Level"});
        // One frame lets the screens take up the new state.
        Step();
    }

    std::vector<std::string> LockedTabs()
    {
        std::vector<std::string> locked;
        // The list keeps this order, on which the ElementsAre checks rely.
        for (const std::string tab : {"Level", "Pet", "Fish", "Talent", "Shop"})
            if (Shows<MainUI>("tab/tabs/" + tab + "/lock"))
                locked.push_back(tab);
        return locked;
    }

    /// A positive step leads to the next stage.
    void Swipe(float step)
    {
        // A step of 1 drags from x 740 to 340, to the left, and -1 the other way. The wait lets
        // the page come to rest, which OnPage needs.
        Thumb.Drag({540 + step * 200, 1000}, {540 - step * 200, 1000});
        Wait(0.5f);
    }

    /// An object of the page that fills the screen.
    Transform& OnPage(std::string_view path)
    {
        for (Transform* page : At<LevelSelectedUI>("PageView/Viewport/Content").Children())
            if (page->IsActive() && std::abs(Finger::MiddleOf(*page).x - static_cast<float>(Host.ScreenSize.x) / 2) < 1)
                return At(*page, path);
        throw Error("No page is at rest");
    }

    template <class UI>
    void ExpectOpens(std::string_view button)
    {
        Tap<LevelSelectedUI>(button);
        // Closed at once, so that the next button is not covered.
        WaitFor<UI>().Close();
    }

    void AwaitGuideText(std::string_view key)
    {
        WaitFor<GuideUI>();
        // The guide may be open with its previous text, so its being open is not enough.
        Await([&] { return TextOf<GuideUI>("") == Localize(key); }, key);
    }

    std::string ChestSkin() { return At<LevelSelectedUI>("Bottom/Button").Get<SkeletonGraphic>().Skin(); }
};

TEST_F(Home, TabsOpenByStageOrByGuide)
{
    Prepare("CurrentStage: 2");
    Boot();
    EXPECT_THAT(LockedTabs(), ElementsAre("Fish", "Talent", "Shop"));
    EXPECT_FALSE(Shows<LevelSelectedUI>("btnlist/day"));
    EXPECT_FALSE(Shows<LevelSelectedUI>("btnlist/gift"));
    TapTab("Shop");
    EXPECT_EQ(Toast(), "Clear stage 4 to unlock this.");
    EXPECT_TRUE(IsOpen<LevelSelectedUI>());

    // The stage stays at 2. Finishing these guides alone opens Talent and Shop and shows the two
    // buttons, while Fish stays locked.
    Role().FinishGuide(Guide::TALENT);
    Role().FinishGuide(Guide::FREE_DRAW);
    ComeHome();
    EXPECT_THAT(LockedTabs(), ElementsAre("Fish"));
    EXPECT_TRUE(Shows<LevelSelectedUI>("btnlist/day"));
    EXPECT_TRUE(Shows<LevelSelectedUI>("btnlist/gift"));
}

TEST_F(Home, TabsSwapPagesHeaderAndState)
{
    PrepareVeteran();
    Boot();
    TapTab("Pet");
    EXPECT_FALSE(IsOpen<LevelSelectedUI>());
    // The pet page goes without the header, and the talent page brings it back.
    EXPECT_FALSE(IsOpen<HeaderUI>());
    TapTab("Talent");
    EXPECT_TRUE(IsOpen<HeaderUI>());

    TapTab("Fish");
    // Fish is a state of its own, so this tab must switch the state machine as well as the page.
    EXPECT_TRUE(FSMManager::Instance().IsCurrent<StateFish>());
    EXPECT_FALSE(IsOpen<TalentUI>());
    EXPECT_TRUE(Shows<MainUI>("tab/tabs/Fish/active"));

    TapTab("Level");
    EXPECT_TRUE(FSMManager::Instance().IsCurrent<StateHome>());
    WaitFor<LevelSelectedUI>();
    TapTab("Talent");
    EXPECT_FALSE(IsOpen<LevelSelectedUI>());
}

TEST_F(Home, StaminaGrowsBackAndTellsWhen)
{
    PrepareVeteran();
    EditRecord([](LocalServer::PlayerRecord& record) { record.mutable_role()->mutable_res()->set_hp(58); });
    Boot();
    EXPECT_EQ(TextOf<HeaderUI>("top/Header/Strength"), "58/60");

    // A point takes an hour: 58 becomes 59, and the second left over makes the next one due in
    // 59:59, shown as 60 min.
    PassTime(1h + 1s);
    Tap<HeaderUI>("top/Header/Strength");
    EXPECT_EQ(TextOf<HeaderUI>("top/Header/Strength"), "59/60");
    EXPECT_THAT(Texts<HintsUI>(), Contains(HasSubstr(" 60 min")));
    // Closed here, or the last check would find this hint still open.
    CloseUI<HintsUI>();

    PassTime(1h);
    Tap<HeaderUI>("top/Header/Strength");
    // At 60 of 60 there is nothing to wait for, so the tap opens no hint.
    EXPECT_FALSE(IsOpen<HintsUI>());
}

TEST_F(Home, GuidesLeadToTheirTabsAndOn)
{
    Prepare("CurrentStage: 5");
    Boot();
    const auto expectOnlyTab = [&](std::string_view text, std::string_view tab) {
        AwaitGuideText(text);
        // Just the tab that the guide points at may be reached; the other four must be covered.
        for (const std::string_view other : {"Level", "Pet", "Fish", "Talent", "Shop"})
            EXPECT_EQ(Finger::CanReach(At<MainUI>(fmt::format("tab/tabs/{}", other))), other == tab) << text << other;
    };

    Role().SetLastingGuide(Guide::FREE_DRAW);
    // A lasting guide is taken up on entering the home state.
    ComeHome();
    expectOnlyTab("GUIDE_8_1", "Shop");

    Role().SetLastingGuide(Guide::FIRST_PET);
    ComeHome();
    expectOnlyTab("GUIDE_6_1", "Pet");
    // Stands in for putting a pet into battle, which moves the guide on to its next tab.
    EventManager::Instance().Trigger<BattlePetChangeEvent>();
    expectOnlyTab("GUIDE_14_0", "Level");
    EXPECT_TRUE(Role().IsGuideFinish(Guide::BATTLE_WITH_PET));
    // Zero means that no guide is left to resume.
    EXPECT_EQ(Role().GetLastingGuide(), 0);

    Role().SetLastingGuide(Guide::PET_LEVEL_UP);
    ComeHome();
    expectOnlyTab("GUIDE_15_1", "Pet");
    EventManager::Instance().Trigger<GotoFishEvent>();
    expectOnlyTab("GUIDE_15_4", "Fish");
    EXPECT_EQ(Role().GetLastingGuide(), 0);
    TapTab("Fish");
    // Following the guide's last pointer closes it.
    EXPECT_FALSE(IsOpen<GuideUI>());
}

TEST_F(Home, AGuideToATabGoesOnOnItsPageWhenTheTabChangesTheState)
{
    Prepare("CurrentStage: 5");
    Boot();
    // The page has been seen before, so it opens at once.
    TapTab("Pet");
    // Back to the level page before the guide is set, so that the pet page is seen but not open.
    TapTab("Level");
    Role().SetLastingGuide(Guide::PET_LEVEL_UP);
    TapTab("Fish");
    WaitFor<FishMainUI>();
    // The fish tab changes the state, and the guide must still show its first text there.
    AwaitGuideText("GUIDE_15_1");

    TapTab("Pet");
    WaitFor<PetUI>();
    AwaitGuideText("GUIDE_15_2");
    // A few more frames show that the second text stays and is not replaced by a repeated or
    // skipped step.
    Step(3);
    EXPECT_EQ(TextOf<GuideUI>(""), Localize("GUIDE_15_2"));
    // The guide now points into the page, so the tab that led here is covered.
    EXPECT_FALSE(Finger::CanReach(At<MainUI>("tab/tabs/Pet")));
}

TEST_F(Home, PagesShowFirstClearThenDropsAndTheNextStageLocked)
{
    PrepareVeteran();
    Boot();
    EXPECT_EQ(TextOf(OnPage("mid/var1/Image")), "5. Green Shallows");
    EXPECT_EQ(TextOf(OnPage("mid/var1/Reward/name")), "First clear");
    EXPECT_EQ(OnPage("mid/banner/Active/#0").Name(), "banner2");

    Swipe(1);
    // Stage 6 is locked: its page shows an icon in place of the details, the start button is gone,
    // and no arrow leads further right.
    EXPECT_FALSE(OnPage("mid/var1").IsActive());
    EXPECT_TRUE(OnPage("mid/banner/Icon").IsActive());
    EXPECT_FALSE(Shows<LevelSelectedUI>("Buttoncost"));
    EXPECT_FALSE(Shows<LevelSelectedUI>("PageView/Viewport/right"));

    TapTab("Talent");
    // Coming back turns the pages to stage 5 again, so the swipe below leads to stage 4 and not to
    // 5.
    TapTab("Level");
    EXPECT_TRUE(Shows<LevelSelectedUI>("Buttoncost"));

    Swipe(-1);
    EXPECT_EQ(TextOf(OnPage("mid/var1/Reward/name")), "Drops");
    EXPECT_EQ(OnPage("mid/banner/Active/#0").Name(), "banner1");
    EXPECT_EQ(OnPage("mid/var1/Reward/list/#2").Name(), OnPage("mid/var1/Reward/list/#0").Name());
    EXPECT_NE(OnPage("mid/var1/Reward/list/#3").Name(), OnPage("mid/var1/Reward/list/#0").Name());

    Tap<LevelSelectedUI>("Buttoncost");
    // The battle takes the stage of the page on the screen, not the player's furthest one.
    EXPECT_EQ(TextOf<BattleUI>("top/leve"), "Stage 4");
    EXPECT_FALSE(IsOpen<MainUI>());
}

TEST_F(Home, StartDuringASwipeDoesNotLaunchTheLockedStage)
{
    PrepareVeteran();
    Boot();
    WaitFor<LevelSelectedUI>();
    Wait(0.3f);
    Thumb.Drag({900, 1100}, {100, 1100});
    // Tapped with no wait after the drag, while the pages are still on their way to the locked
    // stage.
    Thumb.Tap(At<LevelSelectedUI>("Buttoncost"));
    Wait(0.5f);
    EXPECT_TRUE(FSMManager::Instance().IsCurrent<StateHome>());
    EXPECT_FALSE(Shows<LevelSelectedUI>("Buttoncost"));

    // Coming back to the screen turns to the player's stage again, which can be started.
    TapTab("Pet");
    TapTab("Level");
    EXPECT_TRUE(Shows<LevelSelectedUI>("Buttoncost"));
    Tap<LevelSelectedUI>("Buttoncost");
    EXPECT_TRUE(FSMManager::Instance().IsCurrent<StateBattle>());
}

TEST_F(Home, StartNeedsStamina)
{
    PrepareVeteran();
    EditRecord([](LocalServer::PlayerRecord& record) { record.mutable_role()->mutable_res()->set_hp(0); });
    Boot();
    Tap<LevelSelectedUI>("Buttoncost");
    // The message names the missing item from the same localized text as the rest of the game.
    EXPECT_EQ(Toast(), fmt::format("Not enough {}.", Localize("ITEM_NAME_20003")));
    EXPECT_TRUE(IsOpen<LevelSelectedUI>());
}

TEST_F(Home, StillWorksAfterTheLastStage)
{
    PrepareVeteran();
    // One past the last stage, which is 16. The page falls back to stage 16 and shows it as
    // cleared already.
    SetStage(17);
    // Gives the chest something to hold, so that it shows its list and not the hint of an empty
    // one.
    PassTime(1h);
    Boot();
    EXPECT_EQ(TextOf(OnPage("mid/var1/Image")), "16. The Kraken's Door");
    EXPECT_EQ(TextOf(OnPage("mid/var1/Reward/name")), "Drops");

    Tap<LevelSelectedUI>("Bottom/Button");
    EXPECT_TRUE(Shows<IdleRewardUI>("dialog/itemlist"));
    Tap<IdleRewardUI>("dialog/bottom/Button2");
    Tap<LevelSelectedUI>("Buttoncost");
    EXPECT_EQ(TextOf<BattleUI>("top/leve"), "Stage 16");
}

TEST_F(Home, TheChestFillsWithTime)
{
    PrepareVeteran();
    Boot();
    Tap<LevelSelectedUI>("Bottom/Button");
    EXPECT_TRUE(Shows<IdleRewardUI>("dialog/tips"));
    EXPECT_EQ(TextOf<IdleRewardUI>("dialog/mid/Costitem"), "120 an hour");
    Tap<IdleRewardUI>("dialog/top/btn_close");
    // Looking into an empty chest claims nothing, so no request goes out and no coins fly.
    EXPECT_THAT(Server().Received("GET_IDLE_REWARD"), IsEmpty());
    EXPECT_FALSE(IsOpen<ResAniUI>());

    // It is full after eight hours.
    for (const auto& [more, skin] : {std::pair(47min, "001"), {2min, "002"}, {190min, "002"}, {1min, "003"}})
    {
        PassTime(more);
        ComeHome();
        EXPECT_EQ(ChestSkin(), skin);
    }
}

TEST_F(Home, TheIdleRewardIsClaimedOnceAndKept)
{
    PrepareVeteran("Res { Gold: 7 }");
    PassTime(26h + 3min);
    Launch([&] {
        Boot();
        // Opening the chest is itself the claim, so a refusal keeps the dialog shut and the chest
        // full.
        Server().Refuse("GET_IDLE_REWARD");
        Tap<LevelSelectedUI>("Bottom/Button");
        EXPECT_EQ(Toast(), Localize("TIPS_NETWORK_ERROR"));
        EXPECT_FALSE(IsOpen<IdleRewardUI>());
        EXPECT_EQ(ChestSkin(), "003");

        Tap<LevelSelectedUI>("Bottom/Button");
        // 26 hours and 3 minutes are a day and 02:03. The seconds are left out of the check
        // because time runs on during the test.
        EXPECT_THAT(TextOf<IdleRewardUI>("dialog/mid/text1"), HasSubstr(" 02:03:"));
        // The chest is empty as soon as the dialog opens, before its button is tapped.
        EXPECT_EQ(ChestSkin(), "001");
        Tap<IdleRewardUI>("dialog/bottom/Button2");
        EXPECT_TRUE(IsOpen<ResAniUI>());
    });
    Launch([&] {
        Boot();
        // Eight hours at 120 each.
        EXPECT_EQ(TextOf<HeaderUI>("top/Header/Gold"), "967");
        EXPECT_EQ(ChestSkin(), "001");
    });
}

TEST_F(Home, ItsButtonsOpenTheirDialogs)
{
    PrepareVeteran();
    Boot();
    EXPECT_TRUE(Shows<LevelSelectedUI>("mail/badge"));
    EXPECT_FALSE(Shows<LevelSelectedUI>("book/badge"));
    // A newly seen monster has a reward to claim, which lights the book's badge on the next frame.
    Role().SetTempIllustration(pb::Monster, 101);
    Step();
    EXPECT_TRUE(Shows<LevelSelectedUI>("book/badge"));

    ExpectOpens<MailUI>("mail");
    ExpectOpens<BookUI>("book");
    ExpectOpens<SettingUI>("btn_set");
    ExpectOpens<SignUI>("btnlist/day");
}

TEST_F(Home, TheSettingsBadgeFollowsTheCommunityLinkAndSupportMessages)
{
    PrepareVeteran();
    Boot();
    EXPECT_TRUE(Shows<LevelSelectedUI>("btn_set/badge"));
    // Saved before the event, so that whoever hears it reads the new value.
    PlayerPrefsManager::Instance().SaveBool("GO_TO_DISCORD", true);
    EventManager::Instance().Trigger<GotoDiscordEvent>();
    EXPECT_FALSE(Shows<LevelSelectedUI>("btn_set/badge"));
    // The count is stored before the call that reports it, for the same reason. It lights the
    // badge again although the link was visited.
    SettingsStore::SetInt("AIHELP_UNREAD_MSG_NUM", 2);
    Platform::OnUpdateAIHelpRedPoint();
    EXPECT_TRUE(Shows<LevelSelectedUI>("btn_set/badge"));
}
}
}
