/*
 * Checks the lookups in the game's configuration tables on small tables written as text rows, so
 * that the expected values can be worked out by hand. A load replaces the tables it names; parsing
 * waits for a lookup, which is also when missing or damaged data throws an Engine::Error. Several
 * lookups return null, zero or an empty list instead, and the tests fix which does which. The shop
 * tests add a fake native side and a bundle name, since both have a say in the product
 * identifiers.
 */
#include "Game/Data/DataManager.h"

#include "Game/Data/ConstText.h"
#include "Game/Save/SaveManager.h"
#include "Support/EngineTest.h"
#include "Support/FakeNativeSide.h"
#include "Support/Tables.h"

#include "Gameconfig/fish.pb.h"
#include "Gameconfig/gacha.pb.h"
#include "Gameconfig/iap.pb.h"
#include "Gameconfig/level.pb.h"
#include "Gameconfig/logic.pb.h"
#include "Gameconfig/pet.pb.h"

namespace Game::Data
{
namespace
{
using namespace testing;
using Testing::LoadTables;

class DataManagerTest : public Testing::EngineTest
{
protected:
    DataManager& Data = DataManager::Instance();
};

auto FailsWith(const char* text)
{
    return ThrowsMessage<Engine::Error>(HasSubstr(text));
}

auto IsItemDrop(int type, int count, int rate)
{
    return Truly([=](const ItemDrop& drop) {
        return drop.Item.itemtype() == type && drop.Item.count() == count && drop.Rate == rate;
    });
}

TEST(ConstText, IsUpperCamelOrDigits)
{
    EXPECT_EQ(ToString(Const::NONE), "None");
    EXPECT_EQ(fmt::format("buff-{}", Const::EFF_DMG_INCREASE_TO_HIGH_HP), "buff-EffDmgIncreaseToHighHp");
    EXPECT_EQ(ToString(static_cast<Const>(2099)), "2099");
}

TEST_F(DataManagerTest, ATableIsParsedOnceAndFailsOnlyWhenItIsLookedUp)
{
    // logic-Bullet cannot be parsed, yet Load takes it and the lookup of a unit works; only asking
    // for a bullet fails, and does so on each attempt.
    Data.Load({Testing::Serialise({"logic-Unit", {"type: 2 hp: 70"}}), {"logic-Bullet", "\x0a\x7f"}});

    EXPECT_EQ(Data.GetUnitConfig(2).hp(), 70);
    EXPECT_EQ(&Data.GetUnitConfig(2), &Data.GetUnitConfig(2));
    EXPECT_THAT([&] { Data.GetUnitConfig(3); }, FailsWith("No row 3 in logic-Unit"));
    EXPECT_THAT([&] { Data.GetUnitViewConfig(2); }, FailsWith("No table view-Unitview"));
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT([&] { Data.GetBulletConfig(1); }, FailsWith("logic-Bullet is damaged"));
}

TEST_F(DataManagerTest, ASecondLoadReplacesTheTablesButNotTheRowsHandedOut)
{
    LoadTables({{"logic-Unit", {"type: 2 name: 'before'"}}});
    // Held across the next load: a reference once handed out must go on showing the old row.
    const UnitBean& held = Data.GetUnitConfig(2);
    LoadTables({{"logic-Unit", {"type: 2 name: 'after'"}}});

    EXPECT_EQ(Data.GetUnitConfig(2).name(), "after");
    EXPECT_EQ(held.name(), "before");
    EXPECT_THAT([&] { Data.Load({{"logic-Unit"}, {"logic-Unit"}}); }, FailsWith("logic-Unit occurs twice"));
}

TEST_F(DataManagerTest, EnemiesAreTheTypesFrom101To999)
{
    // Both ends count: 101, 250 and 999 make 3, while 100 and 1000 fall outside.
    LoadTables({{"logic-Unit", {"type: 100", "type: 101", "type: 250", "type: 999", "type: 1000"}}});
    EXPECT_EQ(Data.GetEnemyCount(), 3);
}

TEST_F(DataManagerTest, StagesGoByPositionAndWavesByTableOrder)
{
    LoadTables({{"level-Level", {"level: 7 banner: 1", "level: 3 banner: 2"}},
                {"level-Levelorder", {"index: 9 level: 1 wave: 2", "index: 5 level: 2", "index: 1 level: 1 wave: 1"}}});

    // The level column has no say here: position 1 is the row with level 7. Past the end comes
    // null, or the last row from GetLevelConfigOrLast, but 0 throws.
    EXPECT_EQ(Data.GetLevelCount(), 2);
    EXPECT_EQ(Data.GetLevelConfig(1)->banner(), 1);
    EXPECT_EQ(Data.GetLevelConfig(3), nullptr);
    EXPECT_EQ(Data.GetLevelConfigOrLast(3).banner(), 2);
    EXPECT_THAT([&] { Data.GetLevelConfig(0); }, FailsWith("No row 0 in level-Level"));

    const auto isWave = [](int index) { return Property(&LevelorderBean::index, index); };
    // Rows are chosen by level and left in table order, so wave 2 with index 9 stands before wave
    // 1.
    EXPECT_THAT(Data.GetLevelWaveConfig(1), ElementsAre(isWave(9), isWave(1)));
    EXPECT_THAT(Data.GetLevelWaveConfig(3), IsEmpty());
}

TEST_F(DataManagerTest, APetIsListedOnceForEachChanceAndAnItemOnce)
{
    LoadTables({{"level-Leveldrops",
                 {"level: 1 dropsPet: [0, 102, 305, 7] dropsPetCount: [5, 2, 0, -1] dropsPetRate: [100, 250, 900, 1] "
                  "dropsItem: [20002, 0] dropsItemCount: 40 dropsItemRate: 700",
                  "level: 2 dropsPet: 102 dropsPetCount: 1"}},
                {"level-Levelfirstclearrewards",
                 {"level: 1 rewardsItemType: [0, 20001] rewardsItemCount: [9, 50] rewardsPetType: 10102 "
                  "rewardsPetCount: 2"}}});

    // Type 0 and counts of 0 or below give nothing; 102 with a count of 2 becomes two entries,
    // each with rate 250. An item keeps its count in a single entry. First-clear rewards have no
    // rate and get 1000, but a stage drop without one, as in stage 2, throws.
    EXPECT_THAT(Data.GetLevelDropPets(1), ElementsAre(PetDrop{102, 250}, PetDrop{102, 250}));
    EXPECT_THAT(Data.GetLevelDropItems(1), ElementsAre(IsItemDrop(20002, 40, 700)));
    EXPECT_THAT(Data.GetLevelFirstDropPets(1), ElementsAre(PetDrop{10102, 1000}, PetDrop{10102, 1000}));
    EXPECT_THAT(Data.GetLevelFirstDropItems(1), ElementsAre(IsItemDrop(20001, 50, 1000)));
    EXPECT_THAT([&] { Data.GetLevelDropPets(2); }, FailsWith("level-Leveldrops"));
}

TEST_F(DataManagerTest, SkillsAreOfferedInTableOrderUnlessTheStageListsItsOwn)
{
    LoadTables({{"skill-Masterskill",
                 {"type: 2130", "type: 1011", "type: 20101", "type: 2080", "type: 1012", "type: 9990", "type: 2020"}},
                {"skill-Skillattr", {"type: 20202 parent: 202", "type: 20801 parent: 208", "type: 20201 parent: 202"}},
                {"level-Level", {"level: 1 skillsAttrOrder: '202|20201'", "level: 2 skills: '203|101'"}}});

    // The last digit is cut off, so 2130 gives 213, and 1011 and 1012 both give 101 without being
    // merged. 20101 gives no entry.
    EXPECT_THAT(Data.GetLevelDropSkills(1), ElementsAre(213, 101, 208, 101, 999, 202));
    EXPECT_THAT(Data.GetLevelDropSkills(2), ElementsAre(203, 101));
    EXPECT_EQ(Data.GetLevelDropSkillOrder(1, 0), "202|20201");
    EXPECT_EQ(Data.GetLevelDropSkillOrder(1, 1), std::nullopt);
    EXPECT_THAT(Data.GetSkillAttrs(202), ElementsAre(20202, 20201));
    EXPECT_THROW(Data.GetLevelDropSkills(3), Engine::Error);
    // An empty part at the end or between bars, a letter, and a number too large for an int each
    // throw.
    for (const char* text : {"201|", "201||202", "20x", "99999999999"})
        EXPECT_THROW(DataManager::ParseIds(text), Engine::Error) << text;
}

TEST_F(DataManagerTest, ASkillDescriptionIsFilledWithItsNumbers)
{
    Testing::LoadTexts({{"HERO_SKILL_DES_20805", "{0}% for {1} s"}});
    // In float arithmetic 0.3f * 3 is slightly above 0.9f, so the number has to be rounded to read
    // 0.9.
    const float numbers[] = {20, 0.3f * 3};
    EXPECT_EQ(Data.GetSkillDesc(20805, {std::begin(numbers), std::end(numbers)}), "20% for 0.9 s");
}

TEST_F(DataManagerTest, ConstantsComeFromTheFirstRow)
{
    // The row with index 5 is used because it stands first. Its values are thousandths: 1500
    // becomes 1.5 and 250 becomes 0.25.
    LoadTables(
        {{"player-Configplayer", {"index: 5 enemyHurtSpeedDownTime: 1500 enemyHurtSpeedDownRatio: 250", "index: 1"}}});
    EXPECT_EQ(Data.GetEnemyHurtSpeedDownTime(), 1.5f);
    EXPECT_EQ(Data.GetEnemyHurtSpeedDownRatio(), 0.25f);

    LoadTables({{"player-Configplayer"}, {"pet-Petleveluplevel"}, {"talent-Talenttree"}});
    EXPECT_THAT([&] { Data.GetMaxStrength(); }, FailsWith("player-Configplayer"));
    EXPECT_THAT([&] { Data.GetPetMaxLevel(); }, FailsWith("pet-Petleveluplevel"));
    EXPECT_EQ(Data.GetTalentTreeCount(), 0);
}

TEST_F(DataManagerTest, RaritiesShareSevenColours)
{
    // The pairs are the edges of the bands: 4 to 6 share colour 4, 7 to 10 colour 5, and 11 to 14
    // colour 6. The rarity is the last two digits of the type.
    for (const auto& [rare, colour] :
         std::map<int, int>{{3, 3}, {4, 4}, {6, 4}, {7, 5}, {10, 5}, {11, 6}, {14, 6}, {15, 7}})
        EXPECT_EQ(Data.GetPetRareColorIndex(10200 + rare), colour) << rare;
}

TEST_F(DataManagerTest, APetGrowsByItsKindRarityAndLevel)
{
    LoadTables({{"pet-Petcombine", {"rare: 2 targetRare: 3"}},
                {"pet-Petleveluptype", {"petType: 102 materialType: MATERIAL_DEX"}},
                {"pet-Petleveluplevel",
                 {"level: 1 baseAtkUp: 10", "level: 2 baseAtkUp: 20 materialRare: 3 materialCount: 4",
                  "level: 3 baseAtkUp: 30"}},
                {"item-Fish",
                 {"type: 1 rare: 3 materialType: MATERIAL_STR", "type: 9 rare: 3 materialType: MATERIAL_DEX",
                  "type: 2 rare: 3 materialType: MATERIAL_DEX"}}});

    EXPECT_EQ(Data.GetPetMergeConfig(10202)->targetrare(), 3);
    EXPECT_EQ(Data.GetPetMergeConfig(10203), nullptr);
    EXPECT_EQ(Data.GetPetLevelUpFishInfo(102, 2), (LevelUpCost{Const::MATERIAL_DEX, 3, 4}));
    // Fish 9 and 2 both match; the first in the table wins, not the lowest type. No match gives 0.
    EXPECT_EQ(Data.GetPetLevelUpFishType(3, Const::MATERIAL_DEX), 9);
    EXPECT_EQ(Data.GetPetLevelUpFishType(2, Const::MATERIAL_DEX), 0);
    EXPECT_EQ(Data.GetPetMaxLevel(), 3);
    // A row's baseAtkUp counts from the next level on: level 3 has 10 + 20 = 30. Level 9 lies past
    // the table and gets the sum of the three rows, 60.
    for (const auto& [level, attack] : std::map<int, int>{{1, 0}, {3, 30}, {9, 60}})
        EXPECT_EQ(Data.GetPetLevelAtk(level), attack) << level;
}

TEST_F(DataManagerTest, ASecondSlotOpensAfterStageThreeOrTheFreeDraw)
{
    const Testing::Table stages{"level-Level", {"level: 1 petUnlock: 1", "level: 2 petUnlock: 3"}};
    LoadTables({stages});
    const struct
    {
        int asked, stage, guide, slots;
    } cases[] = {{1, 3, 7, 1}, {1, 4, 7, 2}, {1, 2, 8, 2}, {2, 2, 8, 3}, {3, 3, 7, 3}};
    // petUnlock gives the base, with the last row standing in for stage 3. A base of 1 rises to 2
    // when the current stage is above 3 or the tutorial list holds 8; a base of 3 stays as it is.
    for (const auto& c : cases)
    {
        pb::Role role;
        role.set_currentstage(c.stage);
        role.add_tutorial(c.guide);
        SaveManager::Instance().Role().Sync(role);
        EXPECT_EQ(Data.GetUnlockPetCount(c.asked), c.slots) << c.asked << " at " << c.stage << " after " << c.guide;
    }
}

TEST_F(DataManagerTest, TheFirstRangeThatHoldsAnItemGivesItsClass)
{
    LoadTables({{"item-Itempage", {"type: ITEM_CLASS_FISH min: 10 max: 20", "type: ITEM_CLASS_BAIT min: 20 max: 30"}}});
    // Both ends of a range belong to it. 20 lies in both ranges and goes to the first; 9 and 31
    // lie in neither.
    const std::map<int, Const> classes = {{9, Const::NONE},
                                          {10, Const::ITEM_CLASS_FISH},
                                          {20, Const::ITEM_CLASS_FISH},
                                          {30, Const::ITEM_CLASS_BAIT},
                                          {31, Const::NONE}};
    for (const auto& [type, itemClass] : classes)
        EXPECT_EQ(Data.GetItemType(type), itemClass) << type;
}

TEST_F(DataManagerTest, GachaPetsAreGroupedByRaritiesThatRiseFromTwo)
{
    LoadTables(
        {{"gacha-Gachapetweight1",
          {"petType: 1 petRare: 2", "petType: 2 petRare: 2", "petType: 3 petRare: 3", "petType: 4 petRare: 4"}}});
    EXPECT_THAT(Data.GetGachaRatioPets(), ElementsAre(SizeIs(2), SizeIs(1), SizeIs(1)));

    // After rarity 2, a jump to 4 leaves a gap and a 1 steps back; both throw.
    for (const char* stray : {"petType: 2 petRare: 4", "petType: 2 petRare: 1"})
    {
        LoadTables({{"gacha-Gachapetweight1", {"petType: 1 petRare: 2", stray}}});
        EXPECT_THAT([&] { Data.GetGachaRatioPets(); }, FailsWith("out of order")) << stray;
    }
}

TEST_F(DataManagerTest, ASignInDayShowsItsFirstPetOrElseItsFirstItem)
{
    LoadTables({{"eventlogin-Eventloginrewards",
                 {"day: 1 rewardsPetType: [0, 305] rewardsPetCount: [2, 1] rewardsItemType: 20001 rewardsItemCount: 5",
                  "day: 2 rewardsPetType: [0, 0] rewardsItemType: [0, 20001] rewardsItemCount: [1, 50]", "day: 3"}}});

    // Day 1 skips type 0 and takes 305 with the count at the same position, 1 and not 2. Day 2
    // names no pet and falls back to its items by the same rule.
    EXPECT_EQ(Data.GetSignRewardInfo(1), (SignReward{305, 1, true}));
    EXPECT_EQ(Data.GetSignRewardInfo(2), (SignReward{20001, 50, false}));
    EXPECT_EQ(Data.GetSignRewardInfo(3), SignReward());
}

class ShopTablesTest : public DataManagerTest
{
protected:
    ShopTablesTest()
    {
        Host.Native = Native;
        Host.Settings["bundleId"] = "app.game.main";
        LoadTables({{"iap-Skarvelscoin", {"id: 1001 identifier: 'shop.coin.1' price: 0.5 cnyPrice: 6"}},
                    {"iap-Firstrecharge", {"id: 2 identifier: 'bare'", "id: 3 identifier: 'x.first' show: 1"}},
                    {"iap-Monthlycard", {"id: 4 identifier: 'pack.sub_month'"}},
                    {"iap-Levelpacket", {"id: 5"}}});
    }

    std::shared_ptr<Testing::FakeNativeSide> Native = std::make_shared<Testing::FakeNativeSide>();
};

TEST_F(ShopTablesTest, ProductsAreSoldUnderTheBundlesName)
{
    // Has to come before GetPlatformIapList: identifiers can be looked up only once that list has
    // been made.
    EXPECT_THROW(Data.GetIapIdentifier(1001), Engine::Error);
    // The part before the first dot becomes main, the last part of the bundle name; a name without
    // a dot is replaced whole, and an empty one stays empty. The subscription goes last, after id
    // 5. Asking twice must not change the names again.
    for (int request = 0; request < 2; ++request)
        EXPECT_THAT(Data.GetPlatformIapList(),
                    ElementsAre(IapProduct{1001, "main.coin.1"}, IapProduct{2, "main"}, IapProduct{3, "main.first"},
                                IapProduct{5, ""}, IapProduct{4, "main.sub_month", true}));

    EXPECT_EQ(Data.GetIapIdentifier(3), "main.first");
    // Prices go by the new identifier, but GetIapType by the one in the table; an unknown one
    // gives zeros.
    EXPECT_THAT(Data.GetIapPrice("main.coin.1"), FieldsAre(0.5f, 6));
    EXPECT_THAT(Data.GetIapPrice("shop.coin.1"), FieldsAre(0, 0));
    EXPECT_EQ(Data.GetIapType("shop.coin.1"), 1001);
    EXPECT_EQ(Data.GetIapType("main.coin.1"), 0);
    EXPECT_EQ(Data.GetFirstRecharge()->id(), 3);
}

TEST_F(ShopTablesTest, TheAlipayFlavourKeepsIdentifiersAsWritten)
{
    Native->Results["GetGameConfig(FlavorVersion)"] = std::string("alipay");
    EXPECT_EQ(Data.GetPlatformIapList().front().Identifier, "shop.coin.1");
}

TEST_F(ShopTablesTest, ARepeatedIdOrIdentifierFailsTheList)
{
    // The first row repeats the id 1001 from a table that stays loaded. The second has an id of
    // its own, but other.first and x.first both become main.first.
    for (const char* row : {"id: 1001 identifier: 'x.other'", "id: 5 identifier: 'other.first'"})
    {
        LoadTables({{"iap-Levelpacket", {row}}});
        EXPECT_THAT([&] { Data.GetPlatformIapList(); }, FailsWith("twice")) << row;
    }
}
}
}
