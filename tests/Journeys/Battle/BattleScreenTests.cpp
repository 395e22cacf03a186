/*
 * Opens the battle's HUD, skill bar, elite warning and result screens and checks what they show,
 * mostly with made-up arguments instead of a fought battle. Each test prepares a player record,
 * boots the game, then calls a screen directly or touches it with the thumb, and reads texts and
 * visibility back by transform path. The preparation has to come before the boot. The skill bar is
 * the one screen here that needs a real battle, because its slots show the skills of the hero on
 * the field. The last two tests cover the guides that the result screens start.
 */
#include "Frameworks/Velkor/Components/ColorList.h"
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleHero.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Battle/BattleEnemyTipsUI.h"
#include "Game/UI/Battle/BattleSkillUI.h"
#include "Game/UI/Battle/BattleUI.h"
#include "Game/UI/Battle/DefeatUI.h"
#include "Game/UI/Battle/VictoryUI.h"
#include "Game/UI/Guides.h"
#include "Game/UI/HintsUI.h"
#include "Game/UI/ResAniUI.h"
#include "Support/Journey.h"
#include "Support/Messages.h"

namespace Testing
{
namespace
{
using BattleScreens = Journey;

pb::StItemElem Gold(int count)
{
    return Parse<pb::StItemElem>(fmt::format("ItemType: 20002 Count: {}", count));
}

TEST_F(BattleScreens, TheHudShowsWhatItWasToldBeforeItHadAViewAndForgetsItOnClosing)
{
    PrepareVeteran();
    Boot();
    const Vector3 point(300, 900, 0);
    BattleUI& hud = OpenUI<BattleUI>({3, 20});
    ASSERT_FALSE(hud.IsReady());
    // These calls reach the screen before it has a view, so it has to keep the figures and show
    // them once the view comes.
    hud.SetEnemyMaxCount(23);
    hud.SetEnemyCount(7);
    hud.SetLastWaveStr("last");
    hud.GainItemReward(point, Gold(5));
    hud.GainPetReward(point);
    hud.SetDps(99);
    // The "5" is the gold and the "1" the single pet gained above.
    EXPECT_THAT(Texts<BattleUI>("top"), testing::UnorderedElementsAre("Stage 3", "Monsters 7 / 23", "last", "5", "1"));
    EXPECT_FALSE(Shows<BattleUI>("bottom/dps"));

    const Transform& safe = At<BattleUI>("safe");
    const int atRest = safe.ChildCount();
    // The number of flying coins grows with the amount, but far more slowly: 5 gold sends one, 25
    // two and 300 three. The wait at the end lets them land, so that the next count starts from
    // the resting number again.
    for (const auto& [gold, coins] : {std::pair{5, 1}, {25, 2}, {300, 3}})
    {
        hud.GainItemReward(point, Gold(gold));
        EXPECT_EQ(safe.ChildCount() - atRest, coins) << gold;
        Wait(0.6f);
    }
    // The cache holds as many coins as the largest flight needed, not the six that flew in these
    // three rounds, so landed coins are used again.
    EXPECT_EQ(At<BattleUI>("cache").ChildCount(), 3);
    // The gold gained before the view existed counts too: 5 + 5 + 25 + 300 = 335.
    EXPECT_EQ(TextOf<BattleUI>("top/Gold/num"), "335");
    // The lower figure that follows at once does not replace the 40. The 99 from before the view
    // has no part in it either.
    hud.SetDps(40);
    hud.SetDps(10);
    EXPECT_EQ(TextOf<BattleUI>("bottom/dps/num"), "40");

    // Closing right after this call checks that nothing it began is left behind: the child count
    // must be back at its resting number after the reopening. `safe` is read again there, so the
    // view has to outlive the closing.
    hud.CreateEnemy(point);
    hud.Close();
    OpenUI<BattleUI>({4, 25});
    EXPECT_THAT(Texts<BattleUI>("top"), testing::UnorderedElementsAre("Stage 4", "Monsters 0 / 25", "", "0", "0"));
    EXPECT_FALSE(Shows<BattleUI>("bottom/dps"));
    EXPECT_EQ(safe.ChildCount(), atRest);
}

TEST_F(BattleScreens, TheSkillBarAimsOnlyActiveSkillsAndCastsOnlyReadyOnes)
{
    PrepareVeteran();
    Boot();
    EnterBattle(1);
    BattleHero& hero = Field().GetHero();
    // The skills fill the slots in this order: 206 goes to slot 0 and can be aimed, 212 goes to
    // slot 1 and is passive, and slot 2 stays empty.
    hero.AttachSkill(206);
    hero.AttachSkill(212);
    BattleSkill& ice = *hero.GetSkill(206);
    std::vector<std::optional<Vector3>> casts;
    // This listener only records, so a cast does not put the skill on cooldown. That is why two
    // casts can follow each other further down without another reduction of the time.
    WaitFor<BattleSkillUI>().SetSkillListener([&](BattleSkill&, auto point) { casts.push_back(point); });
    Step();

    const Vector2 target = ScreenPointOf({15, 10, 0});
    // Leaves the thumb down after the drag, so that the caller can look at the aim before
    // releasing it.
    const auto aim = [&](int slot) {
        Thumb.Press(Finger::MiddleOf(SkillSlot(slot)));
        Thumb.MoveTo(target, 4);
        Step();
    };
    const Transform& line = At<BattleSkillUI>("Line");

    for (const int passiveOrEmpty : {1, 2})
    {
        aim(passiveOrEmpty);
        EXPECT_FALSE(line.IsActive());
        Thumb.Release();
        TapScreen(Finger::MiddleOf(SkillSlot(passiveOrEmpty)));
    }

    // Puts the skill on cooldown. It can still be aimed then, with the line in colour 2 for "not
    // ready", but the release must not cast.
    ice.ResetTime();
    aim(0);
    EXPECT_TRUE(ice.IsHold());
    EXPECT_EQ(line.Get<ColorList>().GetIndex(), 2);
    const RectTransform& marker = line.Child<RectTransform>("Image");
    EXPECT_LT(glm::distance(Vector2(marker.Position()), target), 1);
    // The skill's radius is in world units and the marker's width in its own local ones, so both
    // are turned into screen lengths before they are compared.
    const float radius = glm::distance(ScreenPointOf({ice.GetRadius(), 0, 0}), ScreenPointOf({0, 0, 0}));
    EXPECT_NEAR(glm::length(marker.LocalToWorld().Vector({marker.Width() / 2, 0})), radius, 1);
    Thumb.Release();
    EXPECT_FALSE(ice.IsHold());
    EXPECT_TRUE(casts.empty());

    aim(0);
    // The cooldown ends while the thumb is still down. The colour has to follow within the same
    // hold, and the release then casts.
    ice.ReduceTime(60);
    Step();
    EXPECT_EQ(line.Get<ColorList>().GetIndex(), 1);
    Thumb.Release();
    Tap(SkillSlot(0));
    // A dragged cast carries the screen point of the release, a plain tap carries no point. The
    // earlier tries on the passive, empty and cooling slots left nothing in the list.
    EXPECT_THAT(casts, testing::ElementsAre(Vector3(target, 0), std::nullopt));

    // A passive skill answers a press with its description, which lasts only as long as the press.
    Thumb.Press(Finger::MiddleOf(SkillSlot(1)));
    EXPECT_EQ(TextOf<HintsUI>("dialog/title"), "Quick Draw");
    Thumb.Release();
    EXPECT_FALSE(IsOpen<HintsUI>());
}

TEST_F(BattleScreens, TheEliteWarningShowsItsRankBriefly)
{
    PrepareVeteran();
    Boot();
    for (const bool boss : {true, false})
    {
        OpenUI<BattleEnemyTipsUI>({boss});
        EXPECT_EQ(Shows<BattleEnemyTipsUI>("boss"), boss);
        EXPECT_EQ(Shows<BattleEnemyTipsUI>("normal"), !boss);
        // Together with the next check this bounds the warning's life: still open after one
        // second, gone at most 0.2 seconds later.
        Wait(1);
        EXPECT_TRUE(IsOpen<BattleEnemyTipsUI>());
        WaitForClosed<BattleEnemyTipsUI>(0.2f);
    }
}

TEST_F(BattleScreens, ResultsNeedStaminaToGoOnAndSendOnlyWhatWasGrantedFlying)
{
    PrepareVeteran("Res { HP: 0 }");
    Boot();

    OpenUI<DefeatUI>({9.5f, 5, ItemList(), PetList()});
    // Nothing was granted, so the list of items is hidden altogether, and returning home starts no
    // flying rewards.
    EXPECT_FALSE(Shows<DefeatUI>("bg/list/itemlist"));
    Tap<DefeatUI>("bg/list/btnlist/btn_again");
    EXPECT_EQ(Toast(), Localize("TIPS_RES_NOT_ENOUGH", Localize("ITEM_NAME_20003")));
    Tap<DefeatUI>("bg/list/btnlist/btn_return");
    EXPECT_FALSE(IsOpen<ResAniUI>());

    // A victory on the last level has no next stage to offer.
    OpenUI<VictoryUI>({9.5f, DataManager::Instance().GetLevelCount(), ItemList{Gold(70)}, PetList()});
    EXPECT_FALSE(Shows<VictoryUI>("bg/list/btnlist/btn_next"));
    EXPECT_THAT(Texts<VictoryUI>("bg/list/itemlist/itemlist"), testing::ElementsAre("70"));
    Tap<VictoryUI>("bg/list/btnlist/btn_return");
    EXPECT_TRUE(IsOpen<ResAniUI>());
}

TEST_F(BattleScreens, TheFirstResultsGuidesWaitForTheirTap)
{
    Prepare("CurrentStage: 2");
    Boot();

    // The first defeat's words stay, without a hand, until the player takes another try.
    OpenUI<DefeatUI>({95.0f, 1, ItemList(), PetList()});
    Wait(20);
    EXPECT_NE(Labelled(At<GuideUI>(), Localize("GUIDE_9_0")), nullptr);
    EXPECT_FALSE(Shows<GuideUI>("hand"));
    Tap<DefeatUI>("bg/list/btnlist/btn_again");
    EXPECT_FALSE(IsOpen<GuideUI>());

    // The first victory's hand points home for as long as it takes, and goes on there.
    CanvasManager::Instance().CloseAll();
    OpenUI<VictoryUI>({95.0f, 1, ItemList(), PetList()});
    Wait(20);
    EXPECT_NE(Labelled(At<GuideUI>(), Localize("GUIDE_6_0")), nullptr);
    Tap<VictoryUI>("bg/list/btnlist/btn_return");
    Await([&] { return IsOpen<GuideUI>() && Labelled(At<GuideUI>(), Localize("GUIDE_6_1")); }, "the pet tab");
}

TEST_F(BattleScreens, ResultsOfTheFirstStagesStartTheirGuidesOnce)
{
    Prepare("CurrentStage: 4");
    Boot();
    // Taken before a result is shown, so syncing it back makes the player forget the guides
    // finished in the case before. Guide 12 needs this, as it is expected both after winning stage
    // 3 and after the second loss of stage 2.
    const pb::Role unguided = ServerRole();

    const struct
    {
        bool victory;
        int level;
        std::vector<int> guides;  ///< One for each time that it happens.
    } cases[] = {{true, 1, {6}}, {true, 2, {15}}, {true, 3, {12}}, {true, 4, {}}, {false, 1, {9}}, {false, 2, {8, 12}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(fmt::format("stage {}, won: {}", c.level, c.victory));
        Role().Sync(unguided);
        // Shows the same result afresh and tells whether a guide comes up within 0.3 seconds.
        const auto showsGuide = [&] {
            CanvasManager::Instance().CloseAll();
            const Args args{9.5f, c.level, ItemList(), PetList()};
            if (c.victory)
                OpenUI<VictoryUI>(args);
            else
                OpenUI<DefeatUI>(args);
            return WaitUntil([] { return IsOpen<GuideUI>(); }, 0.3f);
        };
        for (const int guide : c.guides)
        {
            EXPECT_TRUE(showsGuide());
            EXPECT_TRUE(Role().IsGuideFinish(guide));
            // The first defeat's guide is the exception: it is finished like the others but is not
            // kept as the lasting one.
            EXPECT_EQ(Role().GetLastingGuide() == guide, guide != Guide::FIRST_DEFEAT);
        }
        // Once the listed guides have been shown, the same result must bring no more. For the
        // victory on stage 4 this is the only check.
        EXPECT_FALSE(showsGuide());
    }
}
}
}
