/*
 * Photographs the screens of a battle: those that open during it, the guides of a new player's
 * first one, and its results. Each test runs its whole script once per language and boots inside
 * it, so both rounds start alike. The scripts depend on their order, as a shot shows whatever the
 * steps before it have left on the screen.
 */
#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleHero.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Battle/BattleBgUI.h"
#include "Game/UI/Battle/BattleChooseSkillUI.h"
#include "Game/UI/Battle/BattleEnemyTipsUI.h"
#include "Game/UI/Battle/BattlePauseUI.h"
#include "Game/UI/Battle/BattleSkillUI.h"
#include "Game/UI/Battle/BattleUI.h"
#include "Game/UI/Battle/DefeatUI.h"
#include "Game/UI/Battle/VictoryUI.h"
#include "Game/UI/GuideUI.h"
#include "Support/Messages.h"
#include "Support/Screenshots.h"

#include "Gameconfig/level.pb.h"

namespace Testing
{
TEST_F(Screenshots, BattleScreens)
{
    InBothLanguages([&] {
        PrepareVeteran();
        Boot();
        EnterBattle(3);
        Shoot<BattleBgUI>("", 0);
        WatchUntil([] { return Field().GetEnemies().size() >= 12; }, "the sea to fill");
        BattleHero& hero = Field().GetHero();
        // Skills are attached directly, without the choice screen, and the step after them gives
        // the battle's interface a frame to show their slots before one is tapped.
        for (const int id : {206, 20604, 202, 203})
            hero.AttachSkill(id);
        Step();
        Tap(SkillSlot(2));
        Shoot<BattleUI>("", 3);

        // Three short of the limit, the meter warns.
        const int crowd = static_cast<int>(Field().GetEnemies().size());
        // `room` is the change that puts the limit at `crowd` + 3. With 12 enemies and a limit of,
        // say, 50, it is 12 + 3 - 50 = -35, which makes the limit 15. Taking it back afterwards
        // restores the 50.
        const int room = crowd + 3 - DataManager::Instance().GetLevelConfig(3)->monstermax();
        Field().IncEnemyCount(room);
        Shoot<BattleUI>("brink", 0.6f);
        Field().IncEnemyCount(-room);

        // The thumb stays down during the shot, since the skill screen is to be caught while the
        // player is still aiming.
        Thumb.Press(Finger::MiddleOf(SkillSlot(0)));
        Thumb.MoveTo(ScreenPointOf({12, 20, 0}), 4);
        Shoot<BattleSkillUI>("", 0.1f);
        Thumb.Release();

        for (const bool boss : {false, true})
        {
            OpenUI<BattleEnemyTipsUI>({boss});
            Shoot<BattleEnemyTipsUI>(boss ? "boss" : "", 0.6f);
            WaitForClosed<BattleEnemyTipsUI>();
        }

        // A card of each kind: a new skill, an upgrade and a combination.
        OpenUI<BattleChooseSkillUI>({3, hero.GetSkills(), 0});
        // A fixed offer replaces the one that the screen opened with, so that the same three cards
        // show in each run.
        const int offer[] = {207, 20304, 20302};
        WaitFor<BattleChooseSkillUI>().GetView<BattleChooseSkillUI::View>()->Refresh(offer, hero.GetSkills(), nullptr);
        Shoot<BattleChooseSkillUI>();
        Tap(ChoiceButton(1));
        CloseUI<BattleChooseSkillUI>();

        Tap<BattleUI>("top/Button");
        Shoot<BattlePauseUI>();
    });
}

/// What a new player sees who touches nothing, and then each guide of the first battle.
TEST_F(Screenshots, FirstBattle)
{
    InBothLanguages([&] {
        Boot();
        for (const int seconds : {30, 60, 90})
        {
            // Each round waits 30 seconds more, so the name gives the total since the boot.
            Wait(30);
            Shoot(fmt::format("FirstBattle-{}s", seconds));
        }

        // The open guide has to go first, or the wait for the next one would end at once on this
        // one.
        Tap<GuideUI>("Guide/mask");
        WatchUntil([] { return IsOpen<GuideUI>(); }, "the first drop");
        Shoot<GuideUI>("drop");
        Tap<GuideUI>("Guide/mask");
        Shoot<BattleChooseSkillUI>("guided");
        Tap(ChoiceButton(1));
        WatchUntil([] { return IsOpen<GuideUI>(); }, "the first skill");
        Shoot<GuideUI>("cast");
        PlayUntil([] { return IsOpen<BattleChooseSkillUI>(); }, "the second choice");
        Shoot<BattleChooseSkillUI>("guided-again");
    });
}

TEST_F(Screenshots, BattleResults)
{
    InBothLanguages([&] {
        PrepareVeteran();
        Boot();
        // The result screens are opened by hand with made-up rewards, so no battle has to be won
        // or lost and nothing else should show behind them.
        CanvasManager::Instance().CloseAll();
        ItemList items;
        for (const auto& [type, count] : {std::pair{20002, 400}, {20001, 310}, {20003, 10}, {30001, 2}, {30002, 1}})
            items.push_back(Parse<pb::StItemElem>(fmt::format("ItemType: {} Count: {}", type, count)));
        const PetList pets{Parse<pb::Pet>("Id: 1 Type: 10303 Level: 1"), Parse<pb::Pet>("Id: 2 Type: 10801 Level: 1")};

        OpenUI<VictoryUI>({90.0f, 4, items, pets});
        Shoot<VictoryUI>("full", 2);
        OpenUI<VictoryUI>({90.0f, 4, ItemList{items[0], items[1]}, PetList{pets[0]}});
        Shoot<VictoryUI>("", 0.2f);
        OpenUI<DefeatUI>({90.0f, 4, ItemList{items[0]}, PetList()});
        Shoot<DefeatUI>("", 1.2f);

        CloseUI<DefeatUI>();
        // The role is moved to stage 2 before the screen opens, because the last two shots show
        // the victory screen as a beginner meets it.
        Role().Sync(Parse<pb::Role>("CurrentStage: 2"));
        OpenUI<VictoryUI>({90.0f, 1, ItemList{items[0]}, PetList{pets[0]}});
        Shoot<VictoryUI>("guided", 1.5f);
        // Taken of the same screen without opening it again, so it shows a later moment than the
        // shot before.
        Shoot<VictoryUI>("dimmed", 3);
    });
}
}
