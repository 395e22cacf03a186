/*
 * Plays the game from the first launch to the last stage through taps alone, and checks the record
 * at the end. WholeGame gathers the errands of a day, such as gifts, talents, pets, fishing and
 * battles, and Day runs a set of them as one launch followed by a night. Most errands start on the
 * stage page and return to it, so they can be put in a new order, but later days rely on what
 * earlier ones earned. GuidedOnly reuses the same helpers to check over several seeds that the
 * guides alone carry a newcomer through stage 1.
 */
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Battle/BattlePauseUI.h"
#include "Game/UI/Battle/BattleUI.h"
#include "Game/UI/Battle/DefeatUI.h"
#include "Game/UI/Battle/VictoryUI.h"
#include "Game/UI/BookUI.h"
#include "Game/UI/FirstIAPUI.h"
#include "Game/UI/FishBagUI.h"
#include "Game/UI/GachaRatioUI.h"
#include "Game/UI/Guides.h"
#include "Game/UI/IdleRewardUI.h"
#include "Game/UI/LevelSelectedUI.h"
#include "Game/UI/MailUI.h"
#include "Game/UI/PetInfoUI2.h"
#include "Game/UI/PetUI.h"
#include "Game/UI/SettingUI.h"
#include "Game/UI/ShopUI.h"
#include "Game/UI/SignUI.h"
#include "Game/UI/TalentTipsUI.h"
#include "Game/UI/TalentUI.h"
#include "Gameconfig/talent.pb.h"
#include "Support/Angling.h"
#include "Support/Errands.h"
#include "pb/clientmsgtype.pb.h"

namespace Testing
{
namespace
{
/// One player from the first launch to the last victory. The record is read to decide what to tap, and never written.
class WholeGame : public Angling<Errands<>>
{
protected:
    // The final check expects the role's level to be one past the configured number of stages, so
    // this has to change when stages are added.
    static constexpr int LAST_STAGE = 16;
    static constexpr int TRIES = 15;
    static constexpr auto CLOSE = "dialog/top/btn_close";
    static constexpr auto RETURN = "bg/list/btnlist/btn_return";

    /// A launch, and the night after it.
    void Day(const Action& play)
    {
        // A day builds on the ones before it, so after a failure the rest are skipped instead of
        // failing in their turn.
        if (HasFailure())
            return;
        Launch(play);
        PassTime(std::chrono::hours(24));
    }

    /// While a tall dialog pops up, its button moves out from under the finger.
    void StartBattle()
    {
        Tap<LevelSelectedUI>("Buttoncost");
        EXPECT_EQ(TextOf<BattleUI>("top/leve"), Localize("LEVEL_INDEX", Role().GetLevel()));
    }

    // Repeats the stage until it is won. The fifteenth defeat throws, so a stage gets at most 14
    // repeats and a hopeless one can't keep the test running forever.
    void Win()
    {
        for (int tries = 1; !PlayBattle(); ++tries)
        {
            if (tries == TRIES)
                throw Error("Stage {} was lost {} times", Role().GetLevel(), TRIES);
            Tap<DefeatUI>("bg/list/btnlist/btn_again");
        }
    }

    /// From home, and home again.
    void WinStagesUpTo(int last)
    {
        StartBattle();
        // The level has already moved on when a victory shows. With last at 7, winning stage 6
        // makes it 7 and the next battle starts; winning stage 7 makes it 8 and the loop ends. At
        // least one battle is fought, even if the level was past last from the start.
        for (Win(); Role().GetLevel() <= last; Win())
            Tap<VictoryUI>("bg/list/btnlist/btn_next");
        Tap<VictoryUI>(RETURN);
    }

    /// The errands from here on end on the stage pages.
    void CatchFish()
    {
        WaitFor<FishMainUI>();
        Wait(1);
        Cast();
        AwaitHero("tip");
        ReelIn(true);
        TakeRewards();
        TapInCove("FishBucket");
        Tap<FishBagUI>(CLOSE);
        GoToTab("Level");
    }

    void CollectMailAndBook()
    {
        Tap<LevelSelectedUI>("mail");
        Tap<MailUI>("dialog/Buttonbig");
        TakeRewards();
        Tap<MailUI>("dialog/Button_det");
        Tap<MailUI>(CLOSE);

        Tap<LevelSelectedUI>("book");
        for (const std::string tab : {"monster", "skill", "fishing"})
        {
            Tap<BookUI>("dialog/top/tabs/" + tab);
            Tap(ScrollTo(At<BookUI>("dialog/panels/" + tab + "/bot/list"), "[1]item").Child("btn"));
            TakeRewards();
        }
        Tap<BookUI>(CLOSE);
    }

    void CollectDailyGifts()
    {
        Tap<LevelSelectedUI>("Bottom/Button");
        Tap<IdleRewardUI>("dialog/bottom/Button2");

        Tap<LevelSelectedUI>("btnlist/day");
        // The loop runs to the first day that can't be claimed yet and passes over those already
        // taken, so missed days are made up: the first launch claims nothing, and the second takes
        // days 1 and 2.
        for (int day = 1; Role().CanSignReward(day); ++day)
            if (!Role().IsSignRewarded(day))
            {
                Tap<SignUI>(fmt::format("bg/{}/btn", day));
                TakeRewards();
            }
        Tap<SignUI>("top/btn_close");
    }

    void ChooseLanguage(int language)
    {
        Tap<LevelSelectedUI>("btn_set");
        Tap<SettingUI>("dialog/bot/text4/Dropdown");
        Tap<SettingUI>(fmt::format("dialog/bot/text4/Dropdown/list/rows/option{}", language));
        Tap<SettingUI>(CLOSE);
    }

    void BuyGemsAndDrawPets()
    {
        Tap<LevelSelectedUI>("btnlist/gift");
        Tap<FirstIAPUI>("dialog/Buttonbig");
        TakeRewards();

        GoToTab("Shop");
        Tap(OnGacha("Buttoninfo"));
        Tap<GachaRatioUI>(CLOSE);
        Tap(ScrollTo(At<ShopUI>("List"), "[5]line/#2"));
        TakeRewards();
        // Ends once fewer than 1000 coins are left, and so relies on every draw being paid for.
        while (Role().GetSkarvelCoin() >= 1000)
        {
            Tap(ScrollTo(At<ShopUI>("List"), "[2]lottery/Buttoncost2"));
            TakeRewards();
        }
        GoToTab("Level");
    }

    /// The first three of a kind in the list, which runs down the types of the pets that stay at home.
    void MergeByHand()
    {
        std::vector<int> types;
        for (const pb::Pet& pet : Role().GetPets())
            if (!Role().IsBattlePet(pet.id()))
                types.push_back(pet.type());
        std::ranges::sort(types, std::greater());
        size_t first = 0;
        // In a sorted list, equal ends mean that the one between is equal too, so comparing places
        // first and first + 2 finds three of a kind. Kinds with a rarity above 3 are passed over.
        // If there is no such three, at() throws at the end of the list.
        while (types[first] != types.at(first + 2) || DataManager::Instance().GetPetRare(types[first]) > 3)
            ++first;

        GoToTab("Pet");
        Tap<PetUI>("bot/com/Switch");
        // The cells are named from 1 while first counts from 0, so a first of 3 taps cells 4, 5
        // and 6.
        for (size_t cell = first + 1; cell <= first + 3; ++cell)
            Tap(ScrollTo(At<PetUI>("bot/com/List"), fmt::format("[{}]Itemicon", cell)));
        Tap<PetUI>(MERGE);
        TakeRewards();
        GoToTab("Level");
    }

    /// Merges what merges by itself, and fills the formation with the rarest, which head the list.
    void FieldBestPets()
    {
        GoToTab("Pet");
        // The formation shrinks with every tap, so its first pet is read afresh until none is
        // left. Emptying it puts all pets up for merging and for the choice below.
        while (!Role().GetBattlePets().empty())
            Tap<PetUI>(fmt::format("mid/Battle/item{}/Button", Role().GetBattlePets()[0].pos()));

        Tap<PetUI>("bot/com/Switch");
        // Asked again after every round, because merged pets may make up a new set.
        while (Role().GetAutoMergeData())
        {
            Tap<PetUI>(MERGE_ALL);
            TakeRewards();
        }
        Tap<PetUI>("bot/com/Back");

        for (int cell = 0; Role().CanSetBattlePet(); ++cell)
        {
            PickPets({cell});
            // The dialog with levels comes after stage 2.
            Tap(At(Role().GetLevel() > 2 ? At<PetInfoUI2>() : At<PetInfoUI>(), PUT_ON));
        }
        GoToTab("Level");
    }

    void BuyTalent(int level, std::string_view column)
    {
        Tap(ScrollTo(At<TalentUI>("List"), fmt::format("[{}]item/{}", level, column)));
        Tap<TalentTipsUI>("dialog/bot/Buttoncost");
        // Throws to stop the errand here, where LearnTalents would otherwise go on to the next
        // level.
        if (!Role().IsActiveTalent(level))
            throw Error("Talent {} was not learnt", level);
    }

    void LearnTalents()
    {
        GoToTab("Talent");
        // Buys level after level from the first one not yet learnt, until the table has no further
        // row or the gold doesn't cover the next price.
        for (int level = Role().GetCurrentTalentLevel() + 1;; ++level)
        {
            const TalenttreeBean* row = DataManager::Instance().GetTalentLevelConfig(level);
            if (!row || Role().GetGold() < row->obtainneedcount())
                break;
            // A level with two talents has a left and a right column, of which the left is taken;
            // a single talent stands in the middle.
            BuyTalent(level, row->points_size() == 2 ? "left" : "mid");
        }
        GoToTab("Level");
    }

    // The gifts come first, so that what they bring can already be spent on talents and used in
    // the formation.
    void GetReady()
    {
        CollectDailyGifts();
        LearnTalents();
        FieldBestPets();
    }
};

/// In several seeds, since a battle goes differently in each, and with each of the first cards.
class GuidedOnly : public WholeGame, public testing::WithParamInterface<int>
{
protected:
    // The seed must be in place before the test body boots the game.
    GuidedOnly() { Host.Seed = GetParam(); }
};

TEST_P(GuidedOnly, ANewPlayerWhoTapsOnlyWhereTheGuidesPointWinsStageOneAndBringsThePetToStageTwo)
{
    Boot();
    Follow({"GUIDE_1_0"});
    WatchUntil([] { return Role().IsGuideFinish(Guide::FIRST_DROP); }, "the first drop");
    Follow({"GUIDE_2_0"});
    AwaitGuide("GUIDE_3_0");
    // The seed also picks the card: seed 1 takes the second, seed 2 the third and seed 3 the
    // first.
    Tap(ChoiceButton(1 + GetParam() % 3));
    Follow({"GUIDE_10_0"});
    WatchUntil([] { return IsOpen<VictoryUI>() || IsOpen<DefeatUI>(); }, "the battle to end");
    // The guides that follow belong to a victory, so there is no point in going on without one.
    ASSERT_TRUE(IsOpen<VictoryUI>());

    Follow({"GUIDE_6_0", "GUIDE_6_1", "GUIDE_6_2", "GUIDE_6_3", "GUIDE_14_0"});
    StartBattle();
    EXPECT_EQ(TextOf<BattleUI>("top/leve"), "Stage 2");
    EXPECT_EQ(Field().GetPets().size(), 1U);
}

// The end of Range is excluded, so the seeds run from 1 to 15 and each of the three cards is taken
// five times.
INSTANTIATE_TEST_SUITE_P(Seeds, GuidedOnly, testing::Range(1, 16));

TEST_F(WholeGame, IsPlayedByTapsFromTheFirstLaunchToTheLastVictory)
{
    Day([&] {
        Start();
        WaitFor<BattleUI>(60);
        Tap<BattleUI>("top/Button");
        Tap<BattlePauseUI>("dialog/list/Button_pause");
        Win();
        Follow({"GUIDE_6_0", "GUIDE_6_1", "GUIDE_6_2", "GUIDE_6_3", "GUIDE_14_0"});

        StartBattle();
        // This battle is lost on purpose, since the free draw and its guide come after a defeat.
        IdleToDefeat();
        TakeTheFreeDraw();
        FieldBestPets();
        EXPECT_EQ(Role().GetBattlePets().size(), 2);

        StartBattle();
        Win();
        Follow({"GUIDE_15_0", "GUIDE_15_1", "GUIDE_15_2", "GUIDE_15_3", "GUIDE_15_4"});
        CatchFish();

        StartBattle();
        Win();
        Follow({"GUIDE_12_0", "GUIDE_12_1", "GUIDE_12_2", "GUIDE_12_3", "GUIDE_13_4"});
    });
    Day([&] {
        Boot();
        GoToTab("Pet");
        PickPets({1});
        Tap<PetInfoUI2>(ONE_LEVEL);
        Tap<PetInfoUI2>(RESET);
        TakeRewards();
        Tap<PetInfoUI2>(CLOSE);
        GoToTab("Level");

        CollectMailAndBook();
        BuyGemsAndDrawPets();
        MergeByHand();
        GetReady();
        WinStagesUpTo(7);
        // The choice is made at the end of a day, so the next launch has to come up in it and is
        // played through in that language until it is set back a day later.
        ChooseLanguage(1);
    });
    Day([&] {
        Boot();
        GetReady();
        WinStagesUpTo(10);

        // The battery gives out in the middle of a battle.
        StartBattle();
        Wait(3);
        // Stage 11 is left unfinished here, and the next launch must still find its way home and
        // win from there up to 13.
        Kill();
    });
    Day([&] {
        Boot();
        ChooseLanguage(0);
        GoToTab("Talent");
        // LearnTalents takes the left of two columns, so the right one of level 2 comes from this
        // purchase, and the index of 22 checked at the end stands for it.
        BuyTalent(2, "right");
        GoToTab("Level");
        GetReady();
        WinStagesUpTo(13);
    });
    Day([&] {
        Boot();
        GetReady();
        WinStagesUpTo(LAST_STAGE);
        WaitFor<LevelSelectedUI>();
    });
    // Day skips silently after a failure, so the last launch is stopped here before it checks a
    // game that wasn't played out.
    ASSERT_FALSE(HasFailure());

    Boot();
    WaitFor<LevelSelectedUI>();
    EXPECT_EQ(Role().GetLevel(), DataManager::Instance().GetLevelCount() + 1);
    // The server's copy is checked, which shows that the progress has left the client.
    const pb::Role role = ServerRole();
    // The first battle is won, so the guide of its defeat never comes.
    EXPECT_THAT(role.tutorial(), testing::UnorderedElementsAre(1, 2, 3, 4, 6, 7, 8, 10, 11, 12, 13, 14, 15));
    // One sign-in reward for each of the five days played; the launch that follows the last night
    // claims none.
    EXPECT_EQ(role.beginnerrewards_size(), 5);
    EXPECT_EQ(role.currentpets_size(), 4);
    EXPECT_EQ(role.talents(1).index(), 22);
}
}
}
