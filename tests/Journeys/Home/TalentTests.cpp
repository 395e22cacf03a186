/*
 * Walks through the talent tab as a player would: following its guide, buying, replacing, and
 * going into battle. The fixture opens the tab and reads rows and attack figures from the widgets,
 * and the tests hold these against the client's role, the server's record and the hero on the
 * battlefield. The starting gold, coins and talents are prepared before the game boots, because
 * the prices and grey columns follow from them.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/UI/UiEffect.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleHero.h"
#include "Game/Save/SaveManager.h"
#include "Game/State/StateBattle.h"
#include "Game/State/StateHome.h"
#include "Game/UI/Guides.h"
#include "Game/UI/HeaderUI.h"
#include "Game/UI/LevelSelectedUI.h"
#include "Game/UI/MainUI.h"
#include "Game/UI/TalentTipsUI.h"
#include "Game/UI/TalentUI.h"
#include "Support/Journey.h"

namespace Testing
{
namespace
{
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto BUY = "dialog/bot/Buttoncost";

class Talents : public Journey
{
protected:
    void OpenTree()
    {
        Boot();
        Tap<MainUI>("tab/tabs/Talent");
    }

    /// While the first level's row is shown.
    Transform& InRow(int level, std::string_view path)
    {
        // Rows are found by their place among the list's children, counted from zero, so level 2
        // is "#1". That holds as long as the first child is the row of level 1.
        return At<TalentUI>(fmt::format("List/Viewport/Content/#{}/{}", level - 1, path));
    }

    bool IsGrey(int level, const std::string& column)
    {
        return InRow(level, column + "/#0/bg").Get<UiEffect>().Grey > 0;
    }
    int HeroAttack(const std::string& element) { return std::stoi(TextOf<TalentUI>("HeroInfo/" + element)); }

    void DismissTip()
    {
        // Taps beside the tip and waits until it is gone, so that the next tap meets the tree
        // again.
        TapScreen({20, 1500});
        WaitForClosed<TalentTipsUI>();
    }
};

TEST_F(Talents, TheGuideLeadsFromTheTabToTheFirstTalentAndBack)
{
    Prepare("CurrentStage: 3 Tutorial: [12] Res { Gold: 100 }");
    Boot();
    Role().SetLastingGuide(Guide::TALENT);
    // Boot ran before the guide was set, so home is entered anew with the guide in place.
    FSMManager::Instance().ChangeTo<StateHome>({"Level"});

    // Each step can be followed well before its guide would give up.
    const auto follow = [&](int subStep, const Finder& target) {
        Await([&] { return IsOpen<GuideUI>() && Role().GetSubGuide() == subStep; }, "the guide's next step", 1);
        WaitFor<GuideUI>();
        Wait(0.6f);
        // A failed ASSERT_TRUE returns from the lambda before the tap, and the test goes on with
        // the next step. The header's button stands for the controls that the guide must keep out
        // of reach meanwhile.
        ASSERT_TRUE(Finger::CanReach(*target())) << subStep;
        EXPECT_FALSE(Finger::CanReach(At<HeaderUI>("top/Header/Strength")));
        Tap(*target());
    };
    follow(1, [&] { return &At<MainUI>("tab/tabs/Talent"); });
    follow(2, [&] { return &InRow(1, "mid"); });
    follow(3, [&] { return &At<TalentTipsUI>(BUY); });
    follow(4, [&] { return &At<MainUI>("tab/tabs/Level"); });

    WaitFor<LevelSelectedUI>();
    EXPECT_FALSE(IsOpen<GuideUI>());
    EXPECT_EQ(Role().GetLastingGuide(), 0);
    EXPECT_THAT(ServerRole().tutorial(), Contains(Guide::BATTLE_AFTER_TALENT));
    EXPECT_EQ(ServerRole().talents_size(), 1);
}

TEST_F(Talents, AreBoughtReplacedKeptAndTakenIntoBattle)
{
    PrepareVeteran("Res { Gold: 250 SkarvelCoin: 30 } Talents { Level: 1 Index: 11 }");
    // Both launches compare against these figures, so they are kept in Shared and not inside the
    // first launch.
    auto& physical = Shared<int>();
    auto& lightning = Shared<int>();
    Launch([&] {
        OpenTree();
        physical = HeroAttack("atk");
        lightning = HeroAttack("light");
        // Level 3 stays grey until a talent of level 2 is owned, which the purchase below changes.
        EXPECT_TRUE(IsGrey(3, "mid"));

        Tap(InRow(2, "right"));
        EXPECT_THAT(Texts<TalentTipsUI>(), ElementsAre("Lightning attack +5", "Learn", "200"));
        EXPECT_LT(At<TalentTipsUI>("dialog").Position().x, InRow(2, "right").Position().x);
        Tap<TalentTipsUI>(BUY);
        Wait(0.6f);
        EXPECT_EQ(HeroAttack("light"), lightning + 5);
        // The talent costs 200 of the 250 gold.
        EXPECT_EQ(TextOf<HeaderUI>("top/Header/Gold"), "50");
        // The line is named after both ends: from the middle of row 1 to the right of row 2.
        EXPECT_EQ(InRow(1, "TalentLines/move").Get<Animator>().CurrentState(), "mid_right");
        EXPECT_TRUE(InRow(2, "right/small/eff").IsActive());
        EXPECT_TRUE(IsGrey(2, "left"));
        EXPECT_FALSE(IsGrey(3, "mid"));

        Tap(InRow(2, "left"));
        // With a talent of this level already owned, the tip offers a swap paid in coins, 10 out
        // of 30, instead of a purchase in gold.
        EXPECT_THAT(Texts<TalentTipsUI>(), ElementsAre("Physical attack +2", "Replace", "10"));
        Tap<TalentTipsUI>(BUY);
        EXPECT_TRUE(IsGrey(2, "right"));
        EXPECT_EQ(TextOf<HeaderUI>("top/Header/Coin"), "20");
    });
    Launch([&] {
        OpenTree();
        EXPECT_TRUE(InRow(2, "left/small/select").IsActive());
        // After a restart the physical bonus is there and the lightning bonus of 5 is gone, so the
        // swap was stored as one change and not as a second talent.
        EXPECT_EQ(HeroAttack("atk"), physical + 2);
        EXPECT_EQ(HeroAttack("light"), lightning);

        Tap<MainUI>("tab/tabs/Level");
        Tap<LevelSelectedUI>("Buttoncost");
        // The cast to a reference throws if the current state is not a battle, so it also checks
        // that the battle has begun.
        const BattleHero& hero = dynamic_cast<StateBattle&>(*FSMManager::Instance().GetCurrent()).Field().GetHero();
        EXPECT_EQ(hero.Attr(Const::ATTR_PHYSICLE_ATK), physical + 2);
        EXPECT_EQ(hero.Attr(Const::ATTR_LIGHTING_ATK), lightning);
    });
}

TEST_F(Talents, OpenOnTheLatestChoiceAndEndAtTheLastLevel)
{
    PrepareVeteran("Res { Gold: 9000 }");
    // The calls add up to a record with 11 talents. The index is the level with a 1 behind it, so
    // level 11 gives 111, the middle column.
    for (int level = 1; level <= 11; ++level)
        Prepare(fmt::format("Talents {{ Level: {0} Index: {0}1 }}", level));
    OpenTree();
    Step();

    const Transform& lastRow = *At<TalentUI>("List/Viewport/Content").Children().back();
    EXPECT_FALSE(lastRow.Child("Lines").IsActive());
    Tap(lastRow.Child("mid"));
    Tap<TalentTipsUI>(BUY);
    EXPECT_TRUE(lastRow.Child("mid/big/select").IsActive());
    EXPECT_EQ(ServerRole().talents_size(), 12);
}

TEST_F(Talents, NothingChangesOutOfTurnWithoutGoldOrOnARefusal)
{
    PrepareVeteran("Res { Gold: 199 SkarvelCoin: 30 } Talents { Level: 1 Index: 11 }");
    OpenTree();
    // Level 1 is owned and level 3 is one level too far, so their tips open without a buy button.
    for (const int ownedOrOutOfReach : {1, 3})
    {
        Tap(InRow(ownedOrOutOfReach, "mid"));
        EXPECT_FALSE(Shows<TalentTipsUI>(BUY));
        DismissTip();
    }

    Tap(InRow(2, "left"));
    // With 199 gold the player is short, and the client finds this out itself: no request may
    // reach the server.
    Tap<TalentTipsUI>(BUY);
    EXPECT_EQ(Toast(), fmt::format("Not enough {}.", Localize("ITEM_NAME_20002")));
    EXPECT_THAT(Server().Received("UPDATE_TALENT"), IsEmpty());

    // The gold is changed in the server's record and fetched by a new login while the tip stays
    // open, so the next tap on its button already works with 200 gold.
    EditRecord([](LocalServer::PlayerRecord& record) { record.mutable_role()->mutable_res()->set_gold(200); });
    SaveManager::Instance().Login(nullptr);
    Settle();
    Server().Refuse("UPDATE_TALENT");
    Tap<TalentTipsUI>(BUY);
    EXPECT_EQ(Toast(), Localize("TIPS_NETWORK_ERROR"));
    EXPECT_FALSE(IsOpen<TalentTipsUI>());
    EXPECT_FALSE(InRow(2, "left/small/select").IsActive());
    EXPECT_EQ(Role().GetGold(), 200);
}
}
}
