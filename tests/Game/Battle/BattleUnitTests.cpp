/*
 * Checks the rules of single units and of the buffs they carry: damage arithmetic, executions,
 * volleys, movement, auras, periodic ticks and the pooling of dead enemies and spent buffs. Most
 * tests put units at chosen distances, give them buffs or passive skills and compare the health or
 * position after a set time. Cases about pooling create an enemy through the field rather than
 * through Spawn, and need a frame to pass before the object can come back.
 */
#include "Game/Battle/BattleTest.h"

namespace
{
using namespace Game;
using enum Gameconfig::Const;
using Units = Testing::BattleTest;

TEST_F(Units, DamageFollowsCriticalsResistanceAndBonusesInOrder)
{
    // An attack of -1 stands for the hero's own 100, which a critical doubles. Halves round to the
    // even number: 7.5 becomes 8, 2.5 becomes 2. Rounding follows each bonus, so 5 * 1.5 gives 8
    // and 8 * 1.5 gives 12. The last two rows must neither overflow nor take more than the 1000
    // health there is.
    const struct
    {
        int attack;
        HurtFrom from;
        int resistance, critRate, taken, healthyBonus, damage;
    } cases[] = {
        {15, HurtFrom::Skill, 500, 0, 0, 0, 8},         {5, HurtFrom::Skill, 500, 0, 0, 0, 2},
        {40, HurtFrom::Skill, 1000, 0, 0, 0, 0},        {40, HurtFrom::Skill, -500, 0, 0, 0, 60},
        {-1, HurtFrom::Attack, 0, 1000, 0, 0, 200},     {40, HurtFrom::Dot, 0, 1000, 0, 0, 40},
        {40, HurtFrom::Real, 0, 1000, 0, 0, 40},        {5, HurtFrom::Skill, 0, 0, 500, 500, 12},
        {3'000'000, HurtFrom::Skill, 0, 0, 0, 0, 1000}, {INT32_MAX, HurtFrom::Skill, -500, 1000, 500, 500, 1000},
    };
    for (const auto& c : cases)
    {
        // A new battle for each row, so that changed attributes and buffs do not pile up on the
        // hero.
        Start();
        BattleEnemy& enemy = Spawn();
        enemy.ChangeAttr(ATTR_ICE_RESISTANCE, c.resistance);
        enemy.ChangeAttr(ATTR_GET_DMG_RATIO, c.taken);
        Hero().ChangeAttr(ATTR_CRIT_RATE, c.critRate);
        // The threshold of 1000 per mille is met only by an enemy at full health, as this one is.
        Give(Hero(), EFF_DMG_INCREASE_TO_HIGH_HP, {1000, c.healthyBonus});
        enemy.Hurt(Hero(), HurtType::Ice, c.from, c.attack);
        EXPECT_EQ(Lost(enemy), c.damage) << c.attack << " against " << c.resistance;
    }
}

TEST_F(Units, OnlyAnAttackExecutesAndImmunityStopsOnlyDamageOverTime)
{
    Start();
    Hero().UnionAttr(ATTR_KILL_TARGET_UNDER_HP_RATIO, 300);
    BattleEnemy& enemy = Spawn();
    Teach(enemy, 10004, {{1000401, "1"}}, "");
    // Damage over time is what skill 10004 makes the enemy immune to, so the 500 are lost.
    enemy.Hurt(Hero(), HurtType::Fire, HurtFrom::Dot, 500);
    // Leaves exactly 300 of 1000. The execution looks at the health before the blow, so this
    // attack does not trigger it.
    enemy.Hurt(Hero(), HurtType::Fire, HurtFrom::Attack, 700);
    enemy.ChangeAttr(ATTR_FIRE_RESISTANCE, 1000);
    // Full resistance reduces the blow to 0, and a skill does not execute even at the threshold.
    enemy.Hurt(Hero(), HurtType::Fire, HurtFrom::Skill, 1);
    EXPECT_EQ(enemy.Health(), 300);
    // This attack does no damage either, but it finds the enemy at 30 % and kills it.
    enemy.Hurt(Hero(), HurtType::Fire, HurtFrom::Attack, 1);
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_THAT(Field->Effects, testing::ElementsAre("Kill"));
}

TEST_F(Units, AVolleyHitsItsMainTargetAtAnyDistanceAndSplitsWithinRange)
{
    Start();
    // With a range of 15, the main target at 20 is hit only because it is the team's target. The
    // enemy at exactly 15 is not in range.
    BattleEnemy &main = Spawn({20, 0, 0}), &near = Spawn({0, 0, 0}), &outOfRange = Spawn({0, 15, 0});
    Teach(Hero(), 201, {{20101, "2"}, {20102, "255"}}, "");
    Hero().ChangeAttr(ATTR_ATK_CD, 2000);
    Field->SetTeamTarget(main.ID());

    // The bullet for the enemy at the muzzle has no flight time.
    Run(0.5f);
    // An extra bullet does 255 per mille of 100, rounded to 26. The main one still has 20 units to
    // fly, which takes 1 s.
    EXPECT_EQ(Lost(near), 26);
    EXPECT_EQ(Lost(main), 0);
    Run(1);
    EXPECT_EQ(Lost(main), 100);
    EXPECT_EQ(Lost(outOfRange), 0);

    // An extra target stays one when it has left the range.
    near.SetPosition({0, 16, 0});
    // Long enough for the second volley at 2 s to land, and too short for a third.
    Run(2);
    EXPECT_EQ(Lost(near), 52);
}

TEST_F(Units, ExplosionsChainAndADeathDispelsAndSummons)
{
    Start();
    BattleEnemy &first = Spawn({0, 0, 0}), &second = Spawn({4, 0, 0}), &bystander = Spawn({8, 0, 0});
    // The blast is a share of the holder's health, so 1000 per mille is enough to kill the second
    // enemy.
    Teach(first, 10005, {{1000501, "5"}, {1000502, "1000"}}, "");
    Teach(second, 10005, {{1000501, "5"}, {1000502, "333"}}, "");
    Teach(second, 10002, {{1000201, "5"}}, "");
    Teach(second, 10009, {{1000901, "3"}, {1000902, "101"}, {1000903, "201"}}, "");
    Give(bystander, EFF_STUN);
    Give(bystander, EFF_FLY);

    first.Kill();
    // The bystander is 8 away from the first blast and 4 from the second, so only the 333 reach
    // it.
    EXPECT_EQ(Lost(bystander), 333);
    EXPECT_FALSE(bystander.HasBuff(EFF_STUN));
    // The dispel takes the stun but leaves flying alone.
    EXPECT_TRUE(bystander.IsFlying());

    Run(0.6f);
    // The bystander and the three summoned ones.
    ASSERT_EQ(Field->GetEnemies().size(), 4u);
    const BattleEnemy& summoned = *Field->GetEnemies().back();
    EXPECT_EQ(summoned.UnitType(), BOSS);
    // A summoned enemy of the boss type has no boss index and does not count as a boss.
    EXPECT_FALSE(summoned.IsBoss());
    EXPECT_TRUE(BattleUtils::InRect({4, 0, 0}, summoned.Position(), 6));
}

TEST_F(Units, EnemiesWalkThePathAndAHitSlowsThemForAMoment)
{
    Start();
    BattleEnemy& enemy = Spawn({-20, 22, 0}, WALKER);
    Run(5);
    // In 5 s it walks 50 units: 40 to the corner at (20, 22), then 10 down.
    EXPECT_LT(glm::distance(enemy.Position(), Vector3(20, 12, 0)), 0.01f);

    enemy.Hurt(Hero(), HurtType::Physics, HurtFrom::Attack, 1);
    Run(0.2f);
    // Half speed for 0.2 s is 1 unit instead of 2. The slowing lasts 0.3 s, so it ends during the
    // next run.
    EXPECT_NEAR(enemy.Position().y, 11, 0.01f);
    Run(0.2f);
    const float y = enemy.Position().y;
    enemy.Hurt(Hero(), HurtType::Physics, HurtFrom::Skill, 1);
    Run(0.2f);
    // A hit by a skill does not slow, so the full 2 units are covered.
    EXPECT_NEAR(enemy.Position().y, y - 2, 0.01f);
}

TEST_F(Units, AurasChillAndPoolsAddUpForAsLongAsTheirHoldersLast)
{
    Start();
    // The holder is exactly 5 away, and its auras of radius 5 still reach the walker.
    BattleEnemy &walker = Spawn({0, 0, 0}, WALKER), &holder = Spawn({3, 4, 0});
    Teach(holder, 10006, {{1000601, "5"}, {1000602, "500"}}, "");
    Teach(holder, 10007, {{1000701, "5"}, {1000702, "1000"}}, "");
    Hero().ChangeAttr(ATTR_ATK_CD, 1000);
    EXPECT_FLOAT_EQ(walker.AttrMoveSpeed(), 15);
    EXPECT_FLOAT_EQ(Hero().AttrAtkCd(), 2);

    holder.Kill();
    Give(walker, EFF_CHILL, {400});
    Give(Field->GetGround(), EFF_POISON_AREA, {2, 600});
    // The reductions are summed before use: 400 + 600 per mille gives 10 / (1 + 1) = 5. Applied
    // one after the other they would give about 4.46.
    EXPECT_FLOAT_EQ(walker.AttrMoveSpeed(), 5);
    EXPECT_FLOAT_EQ(Hero().AttrAtkCd(), 1);
    Give(walker, EFF_FROZEN);
    EXPECT_EQ(walker.AttrMoveSpeed(), 0);
}

TEST_F(Units, AnEnemyKilledByItsOwnBuffGoesNoFurtherAndIsReusedClean)
{
    Start();
    const LevelorderBean& wave = Spawn({0, -20, 0}).GetExtendAttrConfig();
    BattleEnemy& enemy = Field->CreateEnemy(WALKER, wave, {0, 22, 0}, 0);
    enemy.ChangeAttr(ATTR_HP, 3'000'000);  // Its product with the share needs more than 32 bits.
    Give(enemy, EFF_BLOOD, {1000});
    Run(0.05f);
    EXPECT_FALSE(enemy.IsAlive());
    // The buff acts before the movement. Had the enemy still walked, it would be at 0.5.
    EXPECT_EQ(enemy.Position().x, 0);

    // Written after the disposal, as a strike on a unit that has just died does.
    enemy.WeakenToLightning(BattleUnit::BlackBoard::LightningResDownBySkill202, 100);
    // The same object comes back from the pool, which is why the old reference can be read below.
    ASSERT_EQ(&Spawn(), &enemy);
    EXPECT_FALSE(enemy.GetBlackBoard<bool>(BattleUnit::BlackBoard::LightningResDownBySkill202));
    EXPECT_EQ(enemy.Health(), 1000);
    EXPECT_EQ(enemy.GetBuffCount(), 0);
}

TEST_F(Units, TheBlowThatKillsAnEnemyDoesNotSlowItsNextLife)
{
    Start();
    const LevelorderBean& wave = Spawn({0, -20, 0}).GetExtendAttrConfig();
    BattleEnemy& enemy = Field->CreateEnemy(WALKER, wave, {0, 22, 0}, 0);
    enemy.Hurt(Hero(), HurtType::Physics, HurtFrom::Attack, 1000);
    Run(0.05f);

    ASSERT_EQ(&Spawn({0, 22, 0}, WALKER), &enemy);
    Run(0.2f);
    // Full speed gives 2 units. A slowing left over from the fatal attack would give 1.
    EXPECT_NEAR(enemy.Position().x, 2, 0.01f);
}

using Buffs = Testing::BattleTest;

TEST_F(Buffs, PeriodicKindsTickOnTheirOwnRhythm)
{
    enum class Holder
    {
        Enemies,
        Ground,
        Hero
    };
    // A bleed takes a share of health, 30 of 1000, four times. Chill and poison take theirs from
    // the giver's attack of 100. The two areas hit twice, for 50 and for 30, and do not touch
    // flyers.
    const struct
    {
        Const kind;
        BuffArgs args;
        Holder receiver;
        int walkerLoses, flyerLoses;
    } cases[] = {
        // Over 2.5 s: at once, after 1 s and 2 s, and once more on running out.
        {EFF_BLOOD, {30}, Holder::Enemies, 120, 120},         {EFF_CHILL, {0, 0, 0, 200}, Holder::Enemies, 80, 80},
        {EFF_POISON, {100, 50}, Holder::Enemies, 40, 40},     {EFF_FIRE_AREA, {5, 500}, Holder::Ground, 100, 0},
        {EFF_POISON_DOT_AREA, {5, 300}, Holder::Hero, 60, 0},
    };
    for (const auto& c : cases)
    {
        Start();
        BattleEnemy &walker = Spawn({1, 0, 0}), &flyer = Spawn({2, 0, 0});
        Give(flyer, EFF_FLY);
        if (c.receiver == Holder::Enemies)
        {
            Give(walker, c.kind, c.args, 2.5f);
            Give(flyer, c.kind, c.args, 2.5f);
        }
        else if (c.receiver == Holder::Ground)
            Give(Field->GetGround(), c.kind, c.args, 2.5f);
        else
            Give(Hero(), c.kind, c.args, 2.5f);
        // Twice the life of the buffs, so a tick after their end would show in the sums.
        Run(5);
        EXPECT_EQ(Lost(walker), c.walkerLoses) << c.kind;
        EXPECT_EQ(Lost(flyer), c.flyerLoses) << c.kind;
    }
}

TEST_F(Buffs, PoisonStacksStrengthenEachOtherAndHealingReachesFlyers)
{
    Start();
    BattleEnemy &enemy = Spawn(), &healer = Spawn({11, 0, 0});
    for (int i = 0; i < 3; ++i)
        Give(enemy, EFF_POISON, {100, 50});
    Run(0.05f);
    // Each stack gains 50 per mille for either of the other two: 100 + 2 * 50 = 200 per mille of
    // 100, three times 20.
    EXPECT_EQ(Lost(enemy), 60);

    // Without this the poison would go on ticking and hide the healing of 25.
    enemy.DetachBuff(EFF_POISON);
    Give(enemy, EFF_FLY);
    Teach(healer, 10001, {{1000101, "5"}, {1000102, "25"}}, "");
    Run(1.5f);
    EXPECT_EQ(Lost(enemy), 35);
}

TEST_F(Buffs, ASecondBleedMergesAndALifeEndsOnlyOnceItIsExceeded)
{
    Start();
    BattleEnemy& enemy = Spawn();
    const auto blood = Give(enemy, EFF_BLOOD, {1, 9}, 0.5f);
    // The second bleed returns the buff already there. Every argument keeps the larger of the two
    // values, and the longer life holds.
    EXPECT_EQ(Give(enemy, EFF_BLOOD, {5, 2, 7}, 1), blood);
    EXPECT_EQ((std::array{blood->GetArg(0), blood->GetArg(1), blood->GetArg(2)}), (std::array{5, 9, 7}));

    Give(enemy, EFF_STUN, {}, 0);
    // Exactly 1 s has passed, which equals the life and does not exceed it yet.
    Run(1, 0.25f);
    EXPECT_EQ(enemy.GetBuffCount(EFF_BLOOD), 1);
    Run(0.25f, 0.25f);
    EXPECT_FALSE(enemy.HasBuff(EFF_BLOOD));
    // A life of 0 does not run out.
    EXPECT_TRUE(enemy.HasBuff(EFF_STUN));
}

TEST_F(Buffs, ABuffIsReusedOnlyAfterTheSweepAndStartsItsRhythmAfresh)
{
    Start();
    BattleEnemy &first = Spawn(), &second = Spawn();
    // Only raw pointers are kept, for comparing addresses, so the test does not hold on to the
    // buffs.
    const BattleBuff* dispelled = Give(first, EFF_BLOOD, {10}).get();
    first.DispelDeBuff();
    const BattleBuff* expiring = Give(second, EFF_BLOOD, {10}, 0.1f).get();
    EXPECT_NE(expiring, dispelled);

    // Its last tick comes after its disposal, and takes a period off the count.
    Run(0.5f);
    // Without reuse of this very object the check below would prove nothing about its count.
    ASSERT_EQ(Give(first, EFF_BLOOD, {10}).get(), expiring);
    Run(0.05f);
    // The first tick comes at once, 10 per mille of 1000 health.
    EXPECT_EQ(Lost(first), 10);
}

TEST_F(Buffs, ChillSpreadsOnceFromTheDead)
{
    Start();
    BattleEnemy &first = Spawn({0, 0, 0}), &second = Spawn({4, 0, 0}), &third = Spawn({8, 0, 0});
    // The third argument is the distance over which the chill spreads when its bearer dies.
    Give(first, EFF_CHILL, {500, 0, 5}, 3);
    first.Kill();
    EXPECT_TRUE(second.HasBuff(EFF_CHILL));
    second.Kill();
    // The third enemy is 4 away and within reach, but a chill that was passed on does not spread
    // again.
    EXPECT_FALSE(third.HasBuff(EFF_CHILL));
}
}
