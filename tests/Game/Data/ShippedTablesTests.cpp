// What the game's code counts on in its own tables, however they are tuned.
#include "Engine/Assets/Package.h"
#include "Game/Common.h"
#include "Game/Data/DataManager.h"
#include "Game/Data/PlayerPrefsManager.h"
#include "Game/Localization/LocalizationManager.h"
#include "Support/ArchiveTest.h"
#include "Support/Tables.h"

#include "Gameconfig/fish.pb.h"
#include "Gameconfig/gacha.pb.h"
#include "Gameconfig/iap.pb.h"
#include "Gameconfig/level.pb.h"
#include "Gameconfig/pet.pb.h"
#include "Gameconfig/skill.pb.h"
#include "Gameconfig/talent.pb.h"
#include "Gameconfig/tutorial.pb.h"

#include <numeric>

namespace Game::Data
{
namespace
{
using namespace testing;
using ShippedTablesLoading = Testing::ArchiveTest;

TEST_F(ShippedTablesLoading, TablesAndTextsLoadFromTheirArchivesAgainAndAgain)
{
    // Saved before the texts load, because the text expected below is the Chinese one.
    PlayerPrefsManager::Instance().SaveInt("LAN", 1);
    DataManager& data = DataManager::Instance();
    // The second round loads over managers that are already filled, so rows left from the first
    // would show up as a wrong count or a failed load.
    for (int round = 0; round < 2; ++round)
    {
        Load(LocalizationManager::Instance());
        Load(data);
        EXPECT_EQ(data.GetLevelCount(), 16);
        EXPECT_EQ(LocalizationManager::Instance().GetText("ITEM_NAME_20002"), "金币");
    }
    EXPECT_THAT(Package(Host.PackageFolder).Open("Data").LoadAll(), SizeIs(38));
    EXPECT_EQ(Logged.Errors(), "");
}

class ShippedTables : public Testing::EngineTest
{
protected:
    ShippedTables() { Testing::LoadShippedTables(); }

    // Takes the first matching drop and does not add up several. A stage without the item gives 0,
    // which fails the comparisons below whenever they ask for at least one.
    int64_t FirstClearCount(int stage, int itemType) const
    {
        for (const ItemDrop& drop : Data.GetLevelFirstDropItems(stage))
            if (drop.Item.itemtype() == itemType)
                return drop.Item.count();
        return 0;
    }

    DataManager& Data = DataManager::Instance();
};

TEST_F(ShippedTables, EveryStageCanDropWhatItPromisesAndNeverRunsOutOfOffers)
{
    // Four skills, then only their upgrades: at worst those of the four skills that have the fewest.
    std::vector<int> choices;
    // A skill offers itself once, plus each upgrade with an icon modifier below 200 as often as it
    // can be taken. With two such upgrades of at most 3 and 2 it adds 1 + 3 + 2 = 6 choices.
    for (const int group : Data.GetEnableSkills())
    {
        choices.push_back(1);
        for (const int upgrade : Data.GetSkillAttrs(group))
            if (Data.GetSkillAttr(upgrade).iconmodifier() < 200)
                choices.back() += Data.GetSkillAttr(upgrade).maxcount();
    }
    // Ascending order puts the four poorest skills in front, and their sum is the fewest choices a
    // player can be left with. At least four skills must be enabled for the sum to stay inside the
    // vector.
    std::ranges::sort(choices);
    const int fewestChoices = std::accumulate(choices.begin(), choices.begin() + 4, 0);

    for (int stage = 1; stage <= Data.GetLevelCount(); ++stage)
    {
        SCOPED_TRACE(stage);
        int enemies = 0, skillDrops = 0;
        bool hasBoss = false;
        for (const LevelorderBean* wave : Data.GetLevelWaveConfig(stage))
        {
            // Since the counts of a wave must be above zero, the sum is still 0 only at the first
            // wave, which therefore may not be elite.
            EXPECT_TRUE(enemies > 0 || wave->iselite() == 0);
            EXPECT_THAT(wave->enemycount(), AllOf(Not(IsEmpty()), Each(Gt(0))));
            enemies += std::accumulate(wave->enemycount().begin(), wave->enemycount().end(), 0);
            skillDrops += wave->dropskillcount();
            // An enemy type above 200 counts as a boss. One such wave is enough, and a stage
            // without any may list no pets to drop.
            hasBoss |= std::ranges::max(wave->enemytype()) > 200;
        }
        EXPECT_EQ(Data.GetLevelConfig(stage)->level(), stage);
        EXPECT_GE(enemies, 10);
        // Each dropped skill needs something left to offer, so a stage may not drop more than the
        // worst case worked out above.
        EXPECT_THAT(skillDrops, AllOf(Ge(2), Le(fewestChoices)));
        EXPECT_TRUE(hasBoss || Data.GetLevelDropPets(stage).empty());
    }
}

TEST_F(ShippedTables, ANewPlayerIsGivenAllThatTheGuidesAskFor)
{
    // The order mixes skills with their upgrades. Once the upgrades are erased, the first three
    // skills left must be active ones; at() throws if fewer than three remain.
    std::vector<int> firstOffer = DataManager::ParseIds(Data.GetLevelDropSkillOrder(1, 0).value());
    std::erase_if(firstOffer, [&](int id) { return Data.IsSkillAttr(id); });
    // The skill's row is found under ten times the id in the order, so id 12 would be looked up as
    // 120.
    for (int card = 0; card < 3; ++card)
        EXPECT_EQ(Data.GetSkillConfig(firstOffer.at(card) * 10).isactive(), 1);

    const TalenttreeBean& talent = *Data.GetTalentLevelConfig(1);
    EXPECT_THAT(Data.GetLevelFirstDropPets(1), Not(IsEmpty()));
    // The first clear of stage 1 alone must pay for the first talent level.
    EXPECT_GE(FirstClearCount(1, talent.obtainneeditem()), talent.obtainneedcount());

    // The first clear of stage 2 must hand out the very bait whose longest wait is limited to a
    // minute in the next check.
    EXPECT_GT(FirstClearCount(2, 30001), 0);
    EXPECT_LE(Data.GetFishBait(30001)->needtimesecondmax(), 60);
    // A bite comes at least 2 s after a bait's shortest wait and before its longest.
    for (int bait = 30001; const FishbaitBean* row = Data.GetFishBait(bait); ++bait)
        EXPECT_GT(row->needtimesecondmax(), row->needtimesecondmin() + 2) << bait;
    // Each kind is held against the whole drop of stage 2, so the fish must suffice for whichever
    // one pet is levelled first, not for all eight together.
    for (int kind = 101; kind <= 108; ++kind)
    {
        const LevelUpCost cost = Data.GetPetLevelUpFishInfo(kind, 1);
        EXPECT_GE(FirstClearCount(2, Data.GetPetLevelUpFishType(cost.Rare, cost.Material)), cost.Count) << kind;
    }
}

TEST_F(ShippedTables, EveryBaitBitesWithinTheTimeThatItsChoiceShows)
{
    // The bait choice promises a bite within the shortest wait, in minutes rounded up or in tenths of an hour.
    for (int bait = 30001; const FishbaitBean* row = Data.GetFishBait(bait); ++bait)
    {
        const int shortest = row->needtimesecondmin();
        // Below an hour the wait is rounded up to full minutes: 90 s gives 149 / 60 = 2, so 120 s.
        // From an hour on it is rounded to the nearest 360 s: 5000 s gives 5180 / 360 = 14, so
        // 5040 s. The longest wait must stay within that figure.
        const int shown = shortest < 3600 ? (shortest + 59) / 60 * 60 : (shortest + 180) / 360 * 360;
        EXPECT_LE(row->needtimesecondmax(), shown) << bait;
    }
}

TEST_F(ShippedTables, NoGuideCanTrapThePlayer)
{
    // Maps a guide's type to the number of texts it must have. Type 5 is not listed and so is not
    // checked.
    const std::map<int, int> subSteps = {{1, 1}, {2, 1},  {3, 1},  {4, 1},  {6, 4},  {7, 1},  {8, 4},
                                         {9, 1}, {10, 1}, {11, 1}, {12, 4}, {13, 5}, {14, 1}, {15, 5}};
    for (const auto& [type, count] : subSteps)
    {
        const TutorialBean& guide = Data.GetGuideInfo(type);
        EXPECT_EQ(guide.text_size(), count) << type;
        EXPECT_EQ(guide.mode() == 1, type <= 2) << type;
        // Read together with the next check, this leaves three kinds of value: types 3, 4 and 9
        // must be non-zero without being 1, while type 7 must not be 1 and is either zero or has a
        // time set.
        EXPECT_EQ(guide.iscompulsory() == 1, type != 3 && type != 4 && type != 7 && type != 9) << type;
        // A step of the first battle waits for what it asks: a tap on its highlight, a card or the skill; so do the
        // words of its defeat and the way home from its victory, whose every step is always open to the player.
        EXPECT_EQ(guide.iscompulsory() != 0 && guide.time() == 0, type <= 4 || type == 6 || type == 9 || type == 10)
            << type;
    }
}

TEST_F(ShippedTables, EveryPetCanMergeAndLevelUp)
{
    for (const auto& group : Data.GetGachaRatioPets())
    {
        for (const Gachapetweight1Bean* pet : group)
        {
            const auto& counts = Data.GetPetMergeConfig(pet->pettype())->materialcount();
            // Two materials in total, whether from one group or two, which together with the
            // master makes the three pets of a complete MergeSelection.
            EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), 0), 2) << pet->pettype();
            for (int level = 1; level <= Data.GetPetMaxLevel(); ++level)
            {
                // Prices are kept by base type, so the pet's own type is converted first. The loop
                // includes the highest level, which therefore needs a valid price row as well.
                const LevelUpCost cost = Data.GetPetLevelUpFishInfo(Data.GetPetBaseType(pet->pettype()), level);
                EXPECT_EQ(Data.GetItemType(Data.GetPetLevelUpFishType(cost.Rare, cost.Material)),
                          Const::ITEM_CLASS_FISH);
            }
        }
    }
}

TEST_F(ShippedTables, ProductsAreWrittenAsTheStoreKnowsThem)
{
    Data.GetPlatformIapList();
    // The lookup by id must give the same identifier that the pack's own row holds; the first
    // recharge is checked apart below.
    for (const SkarvelscoinBean& pack : Data.GetIapInfos())
        EXPECT_EQ(Data.GetIapIdentifier(pack.id()), pack.identifier());
    EXPECT_EQ(Data.GetIapIdentifier(Data.GetFirstRecharge()->id()), Data.GetFirstRecharge()->identifier());
}
}
}
