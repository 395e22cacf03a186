/*
 * Checks hero, pet and enemy skills by their effect on health, buffs and position. A test teaches
 * a unit a skill with chosen upgrade arguments, casts it directly or lets its cool-down run out,
 * steps the battle and compares exact losses. The round numbers of the fixture carry the
 * arithmetic: attack is 100 and enemy health 1000, so a ratio of 500 per mille means 50 damage.
 * Upgrades are bound once by Teach, and further AttachSkill calls stack on top of that.
 */
#include "Game/Battle/BattleTest.h"
#include "Game/Battle/Logic/Projectiles/BattleRotateLightning.h"
#include "Game/Data/PlayerPrefsManager.h"

namespace
{
using namespace Game;
using enum Gameconfig::Const;

// Starts a battle with one pet standing at the origin, so that distances and flight times in the
// tests can be read off the coordinates.
class Skills : public Testing::BattleTest
{
protected:
    static constexpr const char* ENCHANT = "isEnchant: 1";

    void SetUp() override
    {
        BattleTest::SetUp();
        Start("CurrentStage: 1 CurrentPets {PetElem {Type: 10101}}");
        Pet().SetPosition(Vector3(0));
    }

    BattlePet& Pet() { return *Field->GetPets().front(); }

    /// A pet's skill starts on its cool-down.
    static void Cast(BattleSkill& skill, const SkillArgs& args = {})
    {
        skill.ReduceTime(100);
        skill.ProcessSkill(args);
    }
};

TEST_F(Skills, UpgradesScaleWithTheirCountAndRunOut)
{
    Testing::LoadTexts({{"HERO_SKILL_DES_204", "Bait", "-"}, {"HERO_SKILL_DES_20401", "Radius +{0}", "-"}});
    BattleSkill& skill = Teach(Hero(), 204, {{20401, "3"}, {20402, "1"}});
    Hero().AttachSkill(20401);
    Hero().AttachSkill(20401);
    // One bound upgrade and two attached ones give 3 * 3 = 9.
    EXPECT_EQ(skill.GetRadius(), 9);
    // Only one argument was given, and an index beyond it reads as 0.
    EXPECT_EQ(skill.GetAttrGrg(20401, 2), 0);
    EXPECT_EQ(skill.Level(), 3);
    // The limit of 2 counts attached upgrades and not the bound one, so 20401 is used up now.
    EXPECT_EQ(skill.GetAttachableAttr(), std::vector{20402});
    // The text counts the attached ones only: a printArg of 5 taken twice is 10.
    EXPECT_EQ(skill.GetDesc(), "Bait\nRadius +10");
    // 204 is the group. The skill's own type is 2040, so this is neither a skill nor an upgrade.
    EXPECT_THROW(Hero().AttachSkill(204), Error);
    // An upgrade needs its parent skill on the same unit.
    EXPECT_THROW(Pet().AttachSkill(20401), Error);
}

TEST_F(Skills, TheHeroCastsByItselfOnlyWhenAllowedNotHeldAndAimed)
{
    BattleSkill& skill = Teach(Hero(), 206, {{20601, "3"}});
    // Without an aim the cast must not start the cool-down.
    skill.ProcessSkill();
    Spawn();
    Run(1);
    PlayerPrefsManager::Instance().SaveBool("HERO_AUTO_SKILL", true);
    skill.SetHold(true);
    Run(1);
    EXPECT_TRUE(skill.IsReady());

    skill.SetHold(false);
    // The first of nine frames casts and the other eight take 2 s off the cool-down, leaving 6 of
    // 8 s. Frames of 0.25 s add up without rounding errors.
    Run(2.25f, 0.25f);
    EXPECT_FLOAT_EQ(skill.CdRatio(), 0.75f);
}

TEST_F(Skills, ChainLightningFadesWithEachLeapAndWeakensOnce)
{
    BattleSkill& skill =
        Teach(Hero(), 202, {{20201, "2"}, {20202, "1000"}, {20203, "5"}, {20204, "500"}, {20207, "500"}}, ENCHANT);
    // Neighbours stand 4 apart, within the leap of 5. The fourth would need a third leap, and only
    // two are allowed.
    const std::array enemies{&Spawn({0, 0, 0}), &Spawn({4, 0, 0}), &Spawn({8, 0, 0}), &Spawn({12, 0, 0})};
    const auto losses = [&] {
        return std::array{Lost(*enemies[0]), Lost(*enemies[1]), Lost(*enemies[2]), Lost(*enemies[3])};
    };
    EXPECT_EQ(Hero().BulletType(), 18);

    skill.ProcessSkill({.Hit = enemies[0]});
    Run(0.3f);
    // The leaps take time: by now the first has landed at half strength, and the second is still
    // to come.
    EXPECT_EQ(losses(), (std::array{100, 50, 0, 0}));
    Run(1);
    EXPECT_EQ(losses(), (std::array{100, 50, 25, 0}));

    skill.ProcessSkill({.Hit = enemies[0]});
    // The first strike lowered the resistance to -500 after doing its own damage, so this one does
    // 100 * 1.5 = 150. A further strike must not lower it again.
    EXPECT_EQ(Lost(*enemies[0]), 250);
    EXPECT_EQ(enemies[0]->AttrResistance(HurtType::Lighting), -500);
    EXPECT_EQ(enemies[0]->GetBuffCount(EFF_INDUCTION), 1);
}

TEST_F(Skills, AChainLeapsOnFromTheEnemyThatItsBulletKilled)
{
    Teach(Hero(), 202, {{20201, "1"}, {20202, "500"}, {20203, "5"}}, ENCHANT);
    BattleEnemy &struck = Spawn({4, 0, 0}), &next = Spawn({8, 0, 0});
    // The bullet's 1000 damage kills its target before the enchant acts, so the chain has to start
    // from a dead enemy.
    Field->CreateBullet(Hero().ID(), struck.ID(), 1,
                        {Hero().ID(), 1000, HurtFrom::Attack, Hero().GetEnchantSkills(false)});
    Run(1);
    EXPECT_FALSE(struck.IsAlive());
    EXPECT_EQ(Lost(next), 50);
}

TEST_F(Skills, AnAwakeChainStrikesOnceAndHarder)
{
    BattleEnemy &struck = Spawn({4, 0, 0}), &next = Spawn({8, 0, 0});
    Teach(Hero(), 202, {{20201, "2"}, {20202, "500"}, {20203, "5"}, {20205, "2000"}}, ENCHANT)
        .ProcessSkill({.Hit = &struck});
    Run(1);
    // The ratios add up before they are applied: 500 + 2000 per mille of 100 is 250.
    EXPECT_EQ(Lost(struck), 250);
    EXPECT_EQ(Lost(next), 0);
}

TEST_F(Skills, DucksSpareBossesAndTheirBlastsBuildOnEachOther)
{
    BattleSkill& skill = Teach(
        Hero(), 203,
        {{20302, ""}, {20303, "500"}, {20304, "100"}, {20305, "1000"}, {20306, "3"}, {20307, "4"}, {20308, "1000"}});
    BattleEnemy &first = Spawn({10, 1, 0}), &second = Spawn({10, -1, 0}), &boss = Spawn({11, 0, 0}, BOSS);
    // Type 201 alone does not make a boss; the boss index does.
    boss.SetBossIndex(1);
    Give(boss, EFF_FROZEN);
    // With both arguments 0 the poison does no damage, so it can be traced to the boss without
    // disturbing the sum below.
    Give(first, EFF_POISON, {0, 0}, 9);

    skill.ProcessSkill({.Point = Vector3(10, 0, 0)});
    Run(1);
    EXPECT_FALSE(first.IsAlive() || second.IsAlive());
    EXPECT_EQ(Lost(boss), 0);
    Run(1);
    // The last of the three hits is half as strong again.
    EXPECT_EQ(Lost(boss), 100 + 100 + 150);
    EXPECT_EQ(boss.GetBuffCount(EFF_POISON), 1);
    EXPECT_FALSE(boss.HasBuff(EFF_FROZEN));
}

TEST_F(Skills, ABaitDrawsAndStunsWalkersAndDoublesThePoisonInIt)
{
    BattleEnemy &walker = Spawn({14, 0, 0}), &flyer = Spawn({13, 0, 0});
    Teach(flyer, 10003, {{1000301, "1"}}, "");
    Teach(Hero(), 204, {{20401, "5"}, {20402, "4000"}, {20403, "4000"}, {20405, "9000"}})
        .ProcessSkill({.Point = Vector3(10, 0, 0)});
    Run(2);
    EXPECT_NEAR(walker.Position().x, 10, 0.5f);
    EXPECT_TRUE(walker.HasBuff(EFF_TAUNT));
    EXPECT_EQ(walker.GetBuffCount(EFF_STUN), 1);

    Teach(Hero(), 205, {{20502, "9000"}, {20504, "5"}, {20505, "2200"}}).ProcessSkill({.Point = Vector3(10, 0, 0)});
    Run(4);
    EXPECT_EQ(walker.GetBuffCount(EFF_POISON), 4);
    EXPECT_FALSE(walker.HasBuff(EFF_TAUNT));
    // The flyer stands within 5 of both the bait and the pool, but is neither drawn nor poisoned.
    // The one buff it has comes from its own skill.
    EXPECT_EQ(flyer.Position().x, 13);
    EXPECT_EQ(flyer.GetBuffCount(), 1);
}

TEST_F(Skills, DeathsAndIceInsideABaitLengthenIt)
{
    Teach(Hero(), 204, {{20401, "5"}, {20403, "1000"}, {20404, "2000"}}).ProcessSkill({.Point = Vector3(0)});
    Teach(Hero(), 206, {{20605, "4000"}}).ProcessSkill({.Point = Vector3(1, 0, 0)});
    Run(0.5f);
    // This death is on the edge of the bait and counts, while the one at 6 is outside.
    Spawn({5, 0, 0}).Kill();
    Spawn({6, 0, 0}).Kill();

    // The bait lasts 1 s of its own, 2 s for the death and 4 s for the ice, 7 s in all. The checks
    // fall at 6.75 s and 7.25 s.
    Run(6.25f);
    EXPECT_TRUE(Field->GetGround().HasBuff(EFF_BAIT));
    Run(0.5f);
    EXPECT_FALSE(Field->GetGround().HasBuff(EFF_BAIT));
}

TEST_F(Skills, EachFirstBlowUpgradeAddsAStrongerBonusAgainstTheHealthy)
{
    Teach(Hero(), 213, {{21303, "400, 250"}}, "");
    Hero().AttachSkill(21303);
    BattleEnemy& enemy = Spawn();

    // A half more from 80 % of health, and a quarter more from 40 %.
    for (const int health : {720, 520, 320, 160})
    {
        // With two upgrades the bonuses add up. Full health gives 160 * 1.75 = 280, 720 and 520
        // give 160 * 1.25 = 200, and 320 is below 40 %, so the plain 160 remains.
        enemy.Hurt(Hero(), HurtType::Physics, HurtFrom::Skill, 160);
        EXPECT_EQ(enemy.Health(), health);
    }
}

TEST_F(Skills, PetAurasSlowAndPoisonWhatComesNear)
{
    BattleEnemy &near = Spawn({4, 0, 0}), &far = Spawn({15, 0, 0}, WALKER);
    Teach(Pet(), 1030, {{103011, "15"}, {103012, "-1000"}}, "");
    Teach(Pet(), 1071, {{107111, "300"}, {107112, "5"}}, "");
    // Exactly 15 away still counts as inside the aura, and -1000 per mille halves the speed of 10.
    EXPECT_FLOAT_EQ(far.AttrMoveSpeed(), 5);

    Run(2.5f);
    // Two ticks of 30, which is 300 per mille of the pet's attack.
    EXPECT_EQ(Lost(near), 60);
    EXPECT_EQ(Lost(far), 0);
    EXPECT_THAT(Field->Effects, testing::ElementsAre("PoisonDotArea"));
}

TEST_F(Skills, ASummonersCallIsAnsweredEvenAfterItsDeath)
{
    BattleEnemy& summoner = Spawn();
    Teach(summoner, 10008, {{1000801, "3"}, {1000802, "102"}});
    // Just past the cool-down of 8 s: the call has been made, but nobody has come yet.
    Run(8.1f);
    summoner.Kill();
    EXPECT_TRUE(Field->GetEnemies().empty());

    Run(0.4f);
    ASSERT_EQ(Field->GetEnemies().size(), 3u);
    EXPECT_EQ(Field->GetEnemies().front()->UnitType(), WALKER);
}

TEST_F(Skills, EachThrowLandsWhereItWasAimedEvenAtTheThrowersFeet)
{
    BattleSkill& skill = Teach(Hero(), 206, {{20601, "2"}, {20603, "9000"}});
    BattleEnemy &far = Spawn({20, 0, 0}), &here = Spawn({0, 0, 0});
    Cast(skill, {.Point = far.Position()});
    // Thrown right after the first, so both aims have to be kept apart. This one has no distance
    // to cover and thus no direction.
    Cast(skill, {.Point = here.Position()});
    Run(2);
    EXPECT_EQ(far.GetBuffCount(EFF_CHILL), 1);
    EXPECT_EQ(here.GetBuffCount(EFF_CHILL), 1);
}

TEST_F(Skills, OrbsSpreadEvenlyAndExplodeTheMarkOfInduction)
{
    BattleEnemy &marked = Spawn({0, 22, 0}), &neighbour = Spawn({0, 18, 0});
    // The enchant does no damage itself and only leaves the mark of induction.
    Cast(Teach(Pet(), 1061, {{106111, "0"}}, ENCHANT), {.Hit = &marked});
    Teach(Hero(), 207, {{20701, "1000"}, {20702, "5, 500"}, {20703, ""}}, "");
    Hero().AttachSkill(20703);
    Hero().AttachSkill(20703);

    std::vector<float> angles;
    // Ids are handed out from low numbers in a new battle, so a short scan finds the orbs. Other
    // entities give null for this type.
    for (int id = 1; id < 20; ++id)
        if (const auto* orb = Field->GetEntity<BattleRotateLightning>(id))
            angles.push_back(orb->Angle());
    EXPECT_EQ(angles, (std::vector<float>{0, 120, 240}));

    // The first orb is within reach from 4.25 s to 4.75 s.
    Run(4.9f);
    // The orb does 100 and the exploding mark another 50 to its bearer and to the neighbour 4
    // away.
    EXPECT_EQ(Lost(marked), 150);
    EXPECT_EQ(Lost(neighbour), 50);
    EXPECT_FALSE(marked.HasBuff(EFF_INDUCTION));
}

TEST_F(Skills, HomingBulletsNeedAnEnemyAndAllArrive)
{
    BattleSkill& skill =
        Teach(Hero(), 208, {{20801, "8"}, {20802, "255"}, {20803, "5"}, {20805, "0, 9000"}, {20806, "3, 100"}});
    BattleEnemy& enemy = Spawn({2, 0, 0});
    // The only enemy is 18 away from the aim, so nothing is cast and the cool-down is not spent.
    skill.ProcessSkill({.Point = Vector3(20, 0, 0)});
    EXPECT_TRUE(skill.IsReady());

    skill.ProcessSkill({.Point = Vector3(0)});
    Run(3);
    // Each of the eight does 255 per mille, 25.5 rounded to 26, and a further 10. The bleeding has
    // a share of 0 and adds nothing.
    EXPECT_EQ(Lost(enemy), 8 * (26 + 10));
    EXPECT_EQ(enemy.GetBuffCount(EFF_BLOOD), 1);
}

TEST_F(Skills, ActivePetSkillsStrikeWhenTheyArrive)
{
    const struct
    {
        int group;
        std::map<int, std::string> upgrades;
        float seconds;
        Const leaves;
    } cases[] = {
        {1021, {{102111, "1500"}, {102112, "11"}}, 0.5f, NONE},
        {1031, {{103111, "1500"}, {103112, "2"}, {103113, "500"}, {103114, "3000"}}, 0.5f, EFF_CHILL},
        {1041, {{104111, "11"}, {104112, "2"}, {104113, "1500"}, {104114, "3000"}}, 0.5f, EFF_STUN},
        {1051, {{105111, "2"}, {105112, "1500"}, {105113, "500"}, {105114, "3000"}}, 1, EFF_FIRE_AREA},
    };
    for (const auto& c : cases)
    {
        Start("CurrentStage: 1 CurrentPets {PetElem {Type: 10101}}");
        Pet().SetPosition(Vector3(0));
        BattleEnemy& enemy = Spawn({10, 0, 0});
        BattleSkill& skill = Teach(Pet(), c.group, c.upgrades);
        // The cast comes at 8 s and a bullet covers 10 units in 0.5 s, so the hit at 8.5 s falls
        // between the checks at 8.35 s and 8.75 s. The last row is checked half a second later.
        Run(7.5f + c.seconds);
        Run(0.35f);
        EXPECT_EQ(Lost(enemy), 0) << c.group;
        Run(0.4f);
        EXPECT_EQ(Lost(enemy), 150) << c.group;
        EXPECT_FALSE(skill.IsReady());
        // Fire is left on the ground and not on the enemy, so either holder will do.
        EXPECT_TRUE(c.leaves == NONE || enemy.HasBuff(c.leaves) || Field->GetGround().HasBuff(c.leaves)) << c.group;
    }
}

TEST_F(Skills, EnchantsRideOnBulletsAndFollowTheirChance)
{
    BattleEnemy& enemy = Spawn();
    Teach(Hero(), 212, {{21204, "1000, 0, 2"}}, ENCHANT);
    Teach(Pet(), 1081, {{108011, "500"}, {108111, "0"}, {108112, "9000"}}, ENCHANT);
    EXPECT_EQ(Hero().AttrAtk(HurtType::Ice), 150);
    // Units do not shoot until they have a cool-down. One shot each from hero and pet makes the
    // 200 below.
    for (BattleUnit* unit : Field->GetTeams(BattleTeam::Hero))
        unit->ChangeAttr(ATTR_ATK_CD, 2000);

    Run(2);
    EXPECT_EQ(Lost(enemy), 200);
    EXPECT_TRUE(enemy.HasBuff(EFF_BLOOD));
    // The freeze has a chance of 0, the bleeding one of 1000 per mille.
    EXPECT_FALSE(enemy.HasBuff(EFF_FROZEN));
}
}
