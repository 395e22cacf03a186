/*
 * Plays real battles from the boot to their result, by taps and drags on the screen, and checks
 * what the player sees against the role the server has stored. The helpers of the fixture advance
 * the game themselves, so even a question such as whether the battle runs costs a few frames. Much
 * of the file turns on one rule: the battle's clock stands still while a guide, the skill choice,
 * the pause dialog or the book is open, and goes on when the last of them has closed. Other tests
 * cover a drop without an offer and a battle that is left early.
 */
#include "Engine/Core/Random.h"
#include "Engine/UI/Button.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Battle/BattleConfig.h"
#include "Game/Battle/Logic/BattleDrop.h"
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleHero.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/State/StateHome.h"
#include "Game/UI/Battle/BattleChooseSkillUI.h"
#include "Game/UI/Battle/BattleControls.h"
#include "Game/UI/Battle/BattlePauseUI.h"
#include "Game/UI/Battle/BattleUI.h"
#include "Game/UI/Battle/DefeatUI.h"
#include "Game/UI/Battle/VictoryUI.h"
#include "Game/UI/BookUI.h"
#include "Game/UI/Guides.h"
#include "Game/UI/LevelSelectedUI.h"
#include "Support/Errands.h"

namespace Testing
{
namespace
{
using testing::ElementsAre;
using testing::IsSupersetOf;

class Battles : public Errands<>
{
protected:
    // In seconds, and used both ways: a result's guide that lets go must be gone within this time,
    // while the first pet's guide must still be there after it.
    static constexpr float LONGEST_GUIDE = 11;

    using Errands::AwaitGuide;

    // Judges by the battle's own clock over two steps, so asking moves a running battle on a
    // little.
    [[nodiscard]] bool Runs()
    {
        const float before = Field().GetTime();
        Step(2);
        return Field().GetTime() > before;
    }

    /// Does nothing until the guide comes, and checks that it says what it should.
    void AwaitGuide(int type)
    {
        // A guide counts as finished as soon as it comes up, not when the player has followed it,
        // so this flag marks its start. Its words may take longer to appear and are awaited
        // separately.
        WatchUntil([type] { return Role().IsGuideFinish(type); }, fmt::format("guide {}", type));
        const std::string text = Localize(fmt::format("GUIDE_{}_0", type));
        Await([&] { return Labelled(At<GuideUI>(), text) != nullptr; }, text);
    }

    /// Clicks a button whatever covers it, as a second finger can while a dialog's layout is still loading.
    template <class UI>
    void Click(std::string_view path)
    {
        // Calls the handler directly and skips the check that a finger could reach the button.
        // Without the screen it does nothing, so the caller has to judge the outcome by the state
        // afterwards.
        if (IsOpen<UI>())
            At<UI>(path).template Get<Button>().OnClick();
    }

    /// A result's guide points home, but in time lets go of a player who would rather have another battle.
    template <class UI>
    void FightOn(std::string_view button)
    {
        WaitFor<UI>();
        // Gives the result's guide time to open. Without these steps the wait for its closing
        // could succeed before it had come.
        Step(2);
        WaitForClosed<GuideUI>(LONGEST_GUIDE);
        Tap<UI>(fmt::format("bg/list/btnlist/{}", button));
    }

    /// True for a victory.
    bool WatchBattle()
    {
        WatchUntil([] { return IsOpen<VictoryUI>() || IsOpen<DefeatUI>(); }, "the battle to end");
        return IsOpen<VictoryUI>();
    }

    void PickDrop()
    {
        WatchUntil([] { return !Field().GetDrops().empty(); }, "a drop");
        TapWorld(Field().GetDrops().front()->Position());
        WaitFor<BattleChooseSkillUI>();
    }

    /// Waits until the skill can be cast at something.
    const BattleSkill& AwaitCast(int slot)
    {
        // Throws if the hero has no skill in this slot. The reference stays of use to the caller,
        // who can check after the cast that the skill is cooling.
        const BattleSkill& skill = *Field().GetHero().GetSkillList().at(slot);
        WatchUntil([&] { return skill.IsReady() && Field().GetHero().GetAttackTarget() != 0; }, "a chance to cast");
        return skill;
    }
};

TEST_F(Battles, ANewPlayerWinsStageOneByTapsThenIdlesToADefeatAndTriesAgain)
{
    Boot();
    // Kept to measure the rewards as differences, whatever a new player starts with.
    const pb::Role before = ServerRole();
    EXPECT_EQ(TextOf<BattleUI>("top/leve"), "Stage 1");
    EXPECT_FALSE(Shows<BattleUI>("bottom/auto"));

    for (const int guide : {Guide::FIRST_MONSTER, Guide::FIRST_DROP})
    {
        AwaitGuide(guide);
        // The battle has to stand still for as long as the guide is up.
        EXPECT_FALSE(Runs());
        Tap<GuideUI>("Guide/mask");
        EXPECT_FALSE(IsOpen<GuideUI>());
    }

    // The tap on the highlight has picked the drop beneath it.
    AwaitGuide(Guide::FIRST_SKILL_CHOICE);
    EXPECT_FALSE(Runs());
    EXPECT_EQ(TextOf<BattleChooseSkillUI>("itemlist/item2/name"), "Poison Bottle");
    Tap(ChoiceButton(2));
    EXPECT_TRUE(Runs());

    AwaitGuide(Guide::CAST_SKILL);
    // During this guide the pause button is covered, so the player can only go on by casting.
    EXPECT_FALSE(Finger::CanReach(At<BattleUI>("top/Button")));
    const BattleSkill& poison = AwaitCast(0);
    Tap(SkillSlot(0));
    EXPECT_FALSE(poison.IsReady());
    EXPECT_FALSE(IsOpen<GuideUI>());

    PickDrop();
    AwaitGuide(Guide::SECOND_SKILL_CHOICE);
    // The choice offers the skill the hero already has, so taking it raises the level from 1 to 2
    // instead of filling another slot.
    EXPECT_THAT(Texts<BattleChooseSkillUI>("itemlist/item2/up"), ElementsAre("Lv 1", "Lv 2"));
    Tap(ChoiceButton(2));
    Step();
    EXPECT_EQ(TextOf(At(SkillSlot(0), "icon/num")), "Lv 2");

    AwaitCast(0);
    // The drag is relative, hence the difference between the target on the screen and the middle
    // of the slot. Casting by drag must start the cooldown just as the tap did.
    Drag(SkillSlot(0), ScreenPointOf({20, 0, 0}) - Finger::MiddleOf(SkillSlot(0)));
    EXPECT_FALSE(poison.IsReady());

    Tap<BattleUI>("top/Button");
    EXPECT_FALSE(Runs());
    Tap<BattlePauseUI>("dialog/list/Button_pause");
    EXPECT_TRUE(Runs());
    EXPECT_TRUE(Shows<BattleUI>("bottom/book/badge"));
    Tap<BattleUI>("bottom/book");
    EXPECT_FALSE(Runs());
    Tap<BookUI>("dialog/top/btn_close");
    EXPECT_TRUE(Runs());

    AwaitCast(0);
    Tap(SkillSlot(0));
    // This guide follows the third cast by hand: a tap, a drag and a tap.
    AwaitGuide(Guide::AUTO_SKILL);
    Tap<BattleUI>("bottom/auto");
    EXPECT_FALSE(IsOpen<GuideUI>());
    // The ratio falls while the skill cools. Once it is below a half it can only rise above it
    // again through a new cast, and as the test makes none itself, the hero must have cast.
    Await([&] { return poison.CdRatio() < 0.5f; }, "the skill to cool");
    WatchUntil([&] { return poison.CdRatio() > 0.5f; }, "the hero to cast by itself");

    ASSERT_TRUE(PlayBattle());
    // The two gold rewards, 60 and 100, are shown as one sum of 160, next to 50 coins.
    EXPECT_THAT(Texts<VictoryUI>("bg/list/itemlist/itemlist"), IsSupersetOf({"160", "50"}));
    const pb::Role won = ServerRole();
    EXPECT_EQ(won.currentstage(), 2);
    EXPECT_EQ(won.res().gold(), before.res().gold() + 60 + 100);
    EXPECT_EQ(won.res().skarvelcoin(), before.res().skarvelcoin() + 50);
    ASSERT_EQ(won.pets_size(), 1);
    EXPECT_EQ(won.pets(0).type(), 10102);
    EXPECT_THAT(won.tutorial(), IsSupersetOf({1, 2, 3, 4, 10, 11}));

    // The first victory's guide waits until it is followed home, where the new pet joins the crew.
    AwaitGuide(Guide::FIRST_PET);
    Wait(LONGEST_GUIDE);
    // The guide has outlasted the usual limit and still keeps the player from the next stage.
    EXPECT_FALSE(Finger::CanReach(At<VictoryUI>("bg/list/btnlist/btn_next")));
    Follow({"GUIDE_6_0", "GUIDE_6_1", "GUIDE_6_2", "GUIDE_6_3", "GUIDE_14_0"});
    Tap<LevelSelectedUI>("Buttoncost");
    EXPECT_EQ(TextOf<BattleUI>("top/leve"), "Stage 2");
    // Nothing of the first battle may show in the second: no gold, no damage figure and no skill
    // in the first slot.
    EXPECT_EQ(TextOf<BattleUI>("top/Gold/num"), "0");
    EXPECT_FALSE(Shows<BattleUI>("bottom/dps"));
    EXPECT_FALSE(At(SkillSlot(0), "icon").IsActive());

    // Goes on from victory to victory without touching the battles until one is lost, so `stage`
    // ends as the number of the lost stage. The server must have that same number as the current
    // stage, since a defeat does not move it on.
    int stage = 2;
    for (; WatchBattle(); ++stage)
        FightOn<VictoryUI>("btn_next");
    AwaitGuide(Guide::FREE_DRAW);
    EXPECT_EQ(ServerRole().currentstage(), stage);
    FightOn<DefeatUI>("btn_again");
    EXPECT_EQ(TextOf<BattleUI>("top/leve"), fmt::format("Stage {}", stage));
    EXPECT_TRUE(Runs());
}

TEST_F(Battles, ANewPlayerWhoTouchesNothingIsWaitedForThenWinsByFollowingTheGuides)
{
    Boot();
    AwaitGuide(Guide::FIRST_MONSTER);
    // The clock is read once the guide is up and must have the very same value after three minutes
    // of waiting, so an idle player can neither win nor lose behind the guide.
    const float ranFor = Field().GetTime();
    for (int minute = 1; minute <= 3; ++minute)
    {
        Wait(60);
        EXPECT_FALSE(IsOpen<VictoryUI>() || IsOpen<DefeatUI>()) << minute;
        EXPECT_NE(Labelled(At<GuideUI>(), Localize("GUIDE_1_0")), nullptr) << minute;
    }
    EXPECT_EQ(Field().GetTime(), ranFor);

    ASSERT_TRUE(PlayBattle());
    EXPECT_THAT(ServerRole().tutorial(), IsSupersetOf({1, 2, 3, 4, 10}));
}

TEST_F(Battles, ATapThatEndsTheFirstDropsGuideAnywhereInItsRingPicksTheDropUp)
{
    Boot();
    AwaitGuide(Guide::FIRST_MONSTER);
    Tap<GuideUI>("Guide/mask");
    AwaitGuide(Guide::FIRST_DROP);

    // Beside the drop, on the water or on a monster behind it, but well inside the ring, once it has shrunk.
    const Vector3 drop = Field().GetDrops().front()->Position();
    const Vector3 beside = drop + Vector3(2 * BattleConfig::Drop::HALF_SIZE, 0, 0);
    // Makes sure of the test's premise: the point misses the middle of the drop but lies close
    // enough on the screen to be within the ring.
    ASSERT_LT(glm::distance(ScreenPointOf(beside), ScreenPointOf(drop)), 100.0f);
    Step(1, 1);
    TapWorld(beside);
    WaitFor<BattleChooseSkillUI>();
    EXPECT_TRUE(Field().GetDrops().empty());
}

TEST_F(Battles, StandStillExactlyWhilePauseBookChoiceOrGuideIsOpenInAnyOrder)
{
    // Guide 2, the one for the first drop, is left out of the finished ones, so the snapshot below
    // can bring it back whenever a round needs it.
    Prepare("CurrentStage: 2 Tutorial: [1, 3, 4, 10]");
    Boot();
    EnterBattle(2);
    const pb::Role beforeDropGuide = ServerRole();

    const Vector3 dropAt{0, 20, 0};
    // Decides for each round how its guide ends: by a tap on the highlight, or by closing without
    // picking anything up.
    bool guideIsTapped = false;

    const struct
    {
        char name;
        Action open, close;
    } holds[] = {
        {'P', [&] { Click<BattleUI>("top/Button"); }, [&] { Click<BattlePauseUI>("dialog/list/Button_pause"); }},
        {'B', [&] { Click<BattleUI>("bottom/book"); }, [&] { Click<BookUI>("dialog/top/btn_close"); }},
        {'D', [&] { Thumb.Tap(ScreenPointOf(dropAt)); }, [&] { Click<BattleChooseSkillUI>("itemlist/item1/Button2"); }},
        {'G',
         [&] {
             // Makes the role forget the drop's guide, so that the new drop raises it again. It
             // lies apart from the other drop, so each can be picked up by itself.
             Role().Sync(beforeDropGuide);
             Field().CreateDrop({0, -20, 0});
         },
         // A tap on the highlight picks up the drop beneath it, and its choice is taken at once.
         [&] {
             if (!guideIsTapped)
                 return CloseUI<GuideUI>();
             Click<GuideUI>("Guide/mask");
             // Lets the debounce time pass, as the click on the choice could otherwise be
             // swallowed for coming too soon after the one before. The choice has to be taken
             // here, or it would go on holding the battle after the guide.
             Step(1, 2 * UIHelper::DEBOUNCE);
             Click<BattleChooseSkillUI>("itemlist/item1/Button2");
         }},
    };

    std::string trail;
    // Takes one action and then checks that the battle runs exactly when none of the four screens
    // is open. The trail names the actions so far: with the opening order P, B, D, G and `first`
    // at 1 a whole round reads "PBDGBDGP".
    const auto act = [&](const Action& action, char name) {
        trail += name;
        Step(1, 2 * UIHelper::DEBOUNCE);
        action();
        const bool runs = Runs();
        const bool held =
            IsOpen<BattlePauseUI>() || IsOpen<BookUI>() || IsOpen<BattleChooseSkillUI>() || IsOpen<GuideUI>();
        EXPECT_NE(runs, held) << trail;
    };

    // Has to start in ascending order, because the loop ends after the last permutation. The 24
    // orders of opening, each with four orders of closing, make 96 rounds unless a failure stops
    // them.
    std::array opening = {0, 1, 2, 3};
    do
    {
        for (size_t first = 0; first < opening.size() && !HasFailure(); ++first)
        {
            trail.clear();
            RaiseBattleEvent(BattleEvent::Op::Restart);
            // Finished before the drop is made, so this drop raises no guide and is left for the
            // "D" action to pick up.
            Role().FinishGuide(Guide::FIRST_DROP);
            Field().CreateDrop(dropAt);
            guideIsTapped = Random::Range(0, 2) == 0;

            for (const int hold : opening)
                act(holds[hold].open, holds[hold].name);
            for (size_t i = 0; i < opening.size(); ++i)
            {
                // Closes in the opening order, rotated to begin at `first`: with `first` at 3 the
                // indices are 3, 0, 1, 2.
                const auto& hold = holds[opening[(first + i) % opening.size()]];
                act(hold.close, hold.name);
            }
            EXPECT_TRUE(Runs()) << trail;
        }
    } while (std::ranges::next_permutation(opening).found);
}

TEST_F(Battles, GoOnAfterADropThatHasNothingToOffer)
{
    PrepareVeteran();
    Boot();
    EnterBattle(1);
    BattleHero& hero = Field().GetHero();
    // Gives the hero the skills in the level's drop order beforehand, so that the drop has nothing
    // left to offer.
    for (const int id : DataManager::ParseIds(*DataManager::Instance().GetLevelDropSkillOrder(1, 0)))
        hero.AttachSkill(id);

    // The screen has its view at once the second time, before the battle has set its listener.
    for (int drop = 0; drop < 2; ++drop)
    {
        Field().CreateDrop({0, 20, 0});
        TapWorld({0, 20, 0});
        EXPECT_TRUE(Field().GetDrops().empty());
        // The choice has to close by itself and release the battle, or the player would be stuck
        // before an empty screen.
        WaitForClosed<BattleChooseSkillUI>(0.5f);
        EXPECT_TRUE(Runs());
        // The level is the same after both drops, so neither has raised it.
        EXPECT_EQ(hero.GetSkill(208)->Level(), 2);
    }
}

TEST_F(Battles, ThatAreLeftReportTheirSightingsButNoResult)
{
    PrepareVeteran();
    Boot();
    EnterBattle(1);
    // At least one monster has to appear, or there would be no sighting to report.
    WatchUntil([] { return !Field().GetEnemies().empty(); }, "a monster");

    Tap<BattleUI>("top/Button");
    Tap<BattlePauseUI>("dialog/list/Button_again");
    // A clock near zero shows that the battle began anew instead of going on.
    EXPECT_LT(Field().GetTime(), 1);
    EXPECT_TRUE(Runs());

    Tap<BattleUI>("top/Button");
    Tap<BattlePauseUI>("dialog/list/Button_close");
    EXPECT_TRUE(FSMManager::Instance().IsCurrent<StateHome>());
    // Only one report has been sent, although the battle was started twice, and leaving it sends
    // no result.
    EXPECT_EQ(Server().Received("SET_ILLUSTRATION").size(), 1u);
    EXPECT_TRUE(Server().Received("BATTLE_END").empty());
}
}
}
