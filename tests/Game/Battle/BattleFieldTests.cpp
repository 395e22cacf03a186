/*
 * Drives whole battles through the field and checks its outcome rules: wave order, victory and
 * defeat, pausing, target search, drops and the reuse of dead enemies. Tests that need their own
 * table rows load them first, then start a battle, step it with Run or ExecFrame and read states,
 * ids and enemies back. The last test calls the ratio and rectangle helpers directly and needs no
 * field.
 */
#include "Game/Battle/BattleTest.h"
#include "Game/Battle/Logic/BattleDrop.h"
#include "Support/Messages.h"

namespace
{
using namespace Game;
using enum Gameconfig::Const;
using Testing::Describe;
using Testing::LoadTables;
using Battle = Testing::BattleTest;

TEST_F(Battle, SpawnsOneEnemyAFrameInWaveOrderAndReportsVictoryOnce)
{
    LoadTables({{"level-Levelorder",
                 {"level: 1 enemyType: [101, 201] enemyCount: [2, 1] enemyInterval: 500 modifier: ATTR_HP modifierArg: "
                  "500"}}});
    Start();
    Run(0.9f);
    EXPECT_TRUE(Field->GetEnemies().empty());
    // One step of 5 s covers several intervals of 500 ms, yet it may bring only a single enemy.
    Field->ExecFrame(5);
    EXPECT_EQ(Field->GetEnemies().size(), 1u);

    Run(2);
    std::vector<std::tuple<int, int, int, int>> seen;
    // Kill takes an enemy out of the field's list at once, so the loop walks a copy.
    for (BattleEnemy* enemy : std::vector(Field->GetEnemies()))
    {
        seen.emplace_back(enemy->UnitType(), enemy->Index(), enemy->BossIndex(), enemy->Hp());
        enemy->Kill();
    }
    // The wave's modifier raises 1000 health by 500 per mille to 1500. Indices run on from one
    // type to the next, and only type 201 gets a boss index.
    EXPECT_EQ(seen, (decltype(seen){{101, 1, 0, 1500}, {101, 2, 0, 1500}, {201, 3, 1, 1500}}));
    EXPECT_EQ(Field->ExecFrame(0.1f), BattleState::Victory);
    EXPECT_EQ(Field->ExecFrame(0.1f), BattleState::None);
}

TEST_F(Battle, IsLostAtTheCapAndWhenTheHeroFallsWithTheLastEnemy)
{
    Start("CurrentStage: 2 CurrentPets {PetElem {Type: 10101}}", 2);
    // monsterMax is 3 on this level and the upgrade adds 1, so three enemies are tolerated and the
    // fourth loses the battle.
    Teach(*Field->GetPets().at(0), 1020, {{102011, "1"}}, "");
    for (int i = 0; i < 3; ++i)
        Spawn();
    EXPECT_EQ(Field->ExecFrame(0.1f), BattleState::Running);
    Spawn();
    EXPECT_EQ(Field->ExecFrame(0.1f), BattleState::Defeat);

    // Level 2 has no waves, so no enemy is left when the hero dies. Defeat must take precedence
    // over victory.
    Start("CurrentStage: 2", 2);
    Hero().Kill();
    EXPECT_EQ(Field->ExecFrame(0.1f), BattleState::Defeat);
}

TEST_F(Battle, TheFirstStageIsReplayedWithTheCurrentHeroEvenAfterTheLast)
{
    // Only two levels are loaded, so stage 3 falls back on the hero of the second one, although
    // the level played is 1 each time. The hero's id stays 2 because numbering starts afresh with
    // a battle.
    for (const auto& [stage, hero] : {std::pair{1, 1}, {2, 2}, {3, 2}})
    {
        Start(fmt::format("CurrentStage: {}", stage));
        EXPECT_EQ(Hero().UnitType(), hero) << stage;
        EXPECT_EQ(Hero().ID(), 2);
    }
}

TEST_F(Battle, AStageThatFailsToStartIsNotStepped)
{
    // The unit table has no type 77, so the hero cannot be made and Start throws.
    LoadTables({{"level-Level", {"level: 1 heroType: 77"}}});
    EXPECT_THROW(Start(), Error);
    EXPECT_EQ(Field->ExecFrame(0.1f), BattleState::None);
}

TEST_F(Battle, TalentsStrengthenTheHeroAloneAndTeamSkillsEveryone)
{
    LoadTables({{"talent-Talentpoint", {"type: 7 attributes: ATTR_ALL_ATK arg: 20"}}});
    Start("CurrentStage: 1 Talents {Index: 7} CurrentPets {PetElem {Type: 10101}}");
    BattlePet& pet = *Field->GetPets().at(0);
    Teach(pet, 1040, {{104011, "500"}}, "");
    // The talent's 20 is added first and the team skill multiplies the sum: (100 + 20) * 1.5 =
    // 180. Ice gets the talent alone, and the pet the skill alone.
    EXPECT_EQ(Hero().AttrAtk(), 180);
    EXPECT_EQ(Hero().AttrAtk(HurtType::Ice), 120);
    EXPECT_EQ(pet.AttrAtk(), 150);
}

TEST_F(Battle, OneResumeEndsAnyPausesWhileWaitsRunOnButNeverIntoTheNextBattle)
{
    Start();
    // A resume without a pause must not be saved up against the pauses that follow.
    Field->SetPause(false);
    Spawn().Summon(2, DUMMY, 0.3f);
    Field->SetPause(true);
    Field->SetPause(true);
    EXPECT_EQ(Run(1), BattleState::Pause);
    EXPECT_EQ(Field->GetTime(), 0);
    // The summons' 0.3 s wait ran out although battle time stood still: one spawned and two
    // summoned.
    EXPECT_EQ(Field->GetEnemies().size(), 3u);
    Field->SetPause(false);
    EXPECT_EQ(Run(0.1f), BattleState::Running);

    Spawn().Summon(2, DUMMY, 0.3f);
    // The new battle begins while two summons are still waiting, and must not receive them.
    Start();
    Run(1);
    EXPECT_TRUE(Field->GetEnemies().empty());
}

TEST_F(Battle, FindsEnemiesStrictlyWithinReachNearestFirst)
{
    Start();
    const int far = Spawn({5, 0, 0}).ID(), first = Spawn({0, 3, 99}).ID(), second = Spawn({3, 0, 0}).ID();
    // The enemy at exactly 5 is out of reach. Height does not count, so both others are 3 away and
    // keep their spawn order. A count of -1 sets no limit.
    EXPECT_EQ(Field->FindNearestEnemy({}, Vector3(0), 5, -1), (std::vector{first, second}));
    // Here the reach is unlimited, one id is excluded, and asking for five yields the two that
    // remain.
    EXPECT_EQ(Field->FindNearestEnemy(std::array{first}, Vector3(0), -1, 5), (std::vector{second, far}));
}

TEST_F(Battle, TheDeadAreFoundAndNotReusedUntilTheSweepThenTheNearestIsTargeted)
{
    Start();
    Spawn({-10, 0, 0});
    const int near = Spawn({12, 0, 0}).ID();
    // Made by the field directly, so the fixture keeps no hold on it as it does on spawned
    // enemies.
    BattleEnemy& dead = Field->CreateEnemy(DUMMY, Spawn({0, -20, 0}).GetExtendAttrConfig(), {10, 0, 0}, 0);
    const int id = dead.ID();
    Field->SetTeamTarget(id);
    dead.Kill();
    EXPECT_NE(&Spawn({-15, 0, 0}), &dead);
    EXPECT_EQ(Field->GetEntity(id), &dead);

    Run(0.05f);
    EXPECT_EQ(Field->GetEntity(id), nullptr);
    // Nearest is measured from where the fallen target stood: 12 is only 2 away from 10, though
    // the enemy at -10 is closer to the hero.
    EXPECT_EQ(Hero().GetAttackTarget(), near);
}

TEST_F(Battle, DropsAreSharedOutWholeAndTheFirstClearComesOnlyOnce)
{
    LoadTables({{"level-Leveldrops",
                 {"level: 1 dropsItem: [7, 8] dropsItemCount: [10, 5] dropsItemRate: [1000, 0] dropsPet: 10101 "
                  "dropsPetCount: 2 dropsPetRate: 1000"}},
                {"level-Levelfirstclearrewards", {"level: 1 rewardsItemType: 7 rewardsItemCount: 100"}}});
    const struct
    {
        int stage, walkers, bosses;
        bool victory;
        const char *items, *pets;
    } cases[] = {
        {1, 39, 1, true, "{ItemType: 7 Count: 110}", "{Type: 10101 Count: 2}"},
        {1, 40, 0, false, "{ItemType: 7 Count: 10}", ""},
        {2, 9, 0, true, "", ""},
    };
    for (const auto& c : cases)
    {
        LoadTables({{"level-Levelorder",
                     {fmt::format("level: 1 enemyType: [101, 201] enemyCount: [{}, {}] dropSkillCount: 2", c.walkers,
                                  c.bosses)}}});
        Start(fmt::format("CurrentStage: {}", c.stage));
        // At one enemy a frame, 40 enemies need 40 of these 100 frames.
        Run(5);
        while (!Field->GetEnemies().empty())
            Field->GetEnemies().front()->Kill();

        EXPECT_EQ(Field->GetDrops().size(), 2u);
        // Item 8 has a rate of 0 and does not drop. The first clear adds 100 to the 10 dropped,
        // and is due only on a victory while the record still stands at stage 1.
        const auto [items, pets] = Field->GetRealReward(c.victory);
        EXPECT_EQ(Describe(items), c.items);
        EXPECT_EQ(Describe(pets), c.pets);
    }
}

TEST(BattleUtils, RatiosAreSignedAndRectanglesIncludeTheirBorder)
{
    using namespace BattleUtils;
    EXPECT_FLOAT_EQ(GetRatioValue(100, 500), 150);
    // A negative ratio divides instead of subtracting: 100 / (1 + 1) = 50, so a value shrinks
    // without reaching zero.
    EXPECT_FLOAT_EQ(GetRatioValue(100, -1000), 50);
    // The upper bound is exclusive and the numbers are distinct, so asking for nine gives just
    // three.
    EXPECT_EQ(GetRandomNumber(0, 3, 9), (std::set{0, 1, 2}));
    EXPECT_TRUE(GetRandomNumber(3, 3, 2).empty());
    EXPECT_TRUE(InRect({1, 1, 0}, {3, -1, 9}, 2));
    // The point lies about 4.24 along the turned axis. Its mirror image below is as far off to the
    // side, well outside a width of 1.
    EXPECT_TRUE(InRect({0, 0, 0}, 45, {3, 3, 0}, 10, 1));
    EXPECT_FALSE(InRect({0, 0, 0}, 45, {3, -3, 0}, 10, 1));
}
}
