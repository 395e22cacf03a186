/*
 * Checks the choice of pets for a merge and the level that a bag of fish can pay for. Small tables
 * written in the tests replace the shipped ones, so the expected results depend on the rows seen
 * here alone. A pet's type joins its base type and its rarity: 505 is base type 5 with rarity 5.
 */
#include "Game/Pets/LevelUp.h"
#include "Game/Pets/MergeSelection.h"
#include "Support/EngineTest.h"
#include "Support/Messages.h"
#include "Support/Tables.h"

namespace Testing
{
namespace
{
using namespace Game;

using PetRules = EngineTest;

pb::Pet Pet(int id, int type, int level = 1)
{
    return Parse<pb::Pet>(fmt::format("Id: {} Type: {} Level: {}", id, type, level));
}

// Rarity 2 asks for two of the same pet. Rarities 5 and 6 ask for one of the same pet and one of
// any, each with its own rarity. Rarity 4 has no rule, so such a pet can be a material but not a
// master.
void LoadMergeRules()
{
    LoadTables({{"pet-Petcombine",
                 {"rare: 2 materialType: SAME_PET materialRare: 2 materialCount: 2 targetRare: 3",
                  "rare: 5 materialType: [SAME_PET, ANY_PET] materialRare: [4, 4] materialCount: [1, 1] targetRare: 7",
                  "rare: 6 materialType: [SAME_PET, ANY_PET] materialRare: [2, 4] materialCount: [1, 1]"}}});
}

TEST_F(PetRules, OnlyPetsThatAnUnfilledGroupAsksForCanBePicked)
{
    LoadMergeRules();
    // After 505 both 504 and 604 are free. Once 604 has filled the group for any pet, only 504 is
    // left for the group that wants the same one.
    const struct
    {
        std::vector<int> picked, free;
    } cases[] = {
        {{}, {502, 602}},      {{502}, {502}},           {{502, 502}, {502}},
        {{502, 502, 502}, {}}, {{505}, {504, 604}},      {{505, 504}, {504, 604}},
        {{505, 604}, {504}},   {{506, 502}, {504, 604}}, {{506, 604}, {502}},
    };
    for (const auto& c : cases)
    {
        MergeSelection selection;
        int id = 0;
        for (const int type : c.picked)
            selection.Toggle(Pet(++id, type));

        std::vector<int> free = {502, 504, 602, 604};
        // No picked pet has the id 99, so the question is about a further pet and not about one
        // already chosen.
        std::erase_if(free, [&](int type) { return selection.IsLocked(Pet(99, type)); });
        EXPECT_EQ(free, c.free) << testing::PrintToString(c.picked);
        EXPECT_EQ(selection.IsComplete(), c.picked.size() == 3);
    }
}

TEST_F(PetRules, AMaterialFreesItsOwnSlotAndTheMasterFreesAll)
{
    LoadMergeRules();
    MergeSelection selection;
    // Pet 1 becomes the master, 2 and 3 fill the slots, 4 finds none left and is ignored, and the
    // second toggle of 2 takes it out. Slot 0 is then empty while 3 keeps slot 1. The target
    // follows from the master alone: 505 becomes 507.
    for (const pb::Pet& pet : {Pet(1, 505), Pet(2, 504), Pet(3, 604), Pet(4, 504), Pet(2, 504)})
        selection.Toggle(pet);
    EXPECT_EQ(selection.Material(0), nullptr);
    EXPECT_EQ(selection.Material(1)->id(), 3);
    EXPECT_FALSE(selection.IsPicked(4));
    EXPECT_EQ(selection.TargetType(), 507);

    selection.Toggle(Pet(1, 505));
    EXPECT_EQ(selection.Master(), nullptr);
    EXPECT_FALSE(selection.IsPicked(3));
}

TEST_F(PetRules, TheBagPaysTheSumOfThePricesOfEachFish)
{
    LoadTables(
        {{"pet-Petleveluptype", {"petType: 5 materialType: MATERIAL_STR"}},
         {"item-Fish", {"type: 41 rare: 1 materialType: MATERIAL_STR", "type: 42 rare: 2 materialType: MATERIAL_STR"}},
         {"pet-Petleveluplevel",
          {"level: 1 materialRare: 1 materialCount: 2", "level: 2 materialRare: 1 materialCount: 3",
           "level: 3 materialRare: 2 materialCount: 1", "level: 4 materialRare: 1 materialCount: 1",
           "level: 5 materialRare: 1 materialCount: 1"}}});
    // From level 1 the steps cost 2 small, 3 small, 1 big and 1 small. Five small and one big pay
    // 2 + 3 + 1 and reach level 4; a sixth small one reaches 5. Without a big fish it ends at 3,
    // however many small ones remain. Level 5 is the last, although it has a price row.
    const struct
    {
        int level, small, big, reached;
    } cases[] = {{1, 1, 9, 1}, {1, 2, 9, 2}, {1, 4, 9, 2},  {1, 5, 0, 3},
                 {1, 5, 1, 4}, {1, 6, 1, 5}, {4, 99, 0, 5}, {5, 99, 99, 5}};
    for (const auto& c : cases)
    {
        const ItemList bag = {Parse<pb::StItemElem>(fmt::format("ItemType: 41 Count: {}", c.small)),
                              Parse<pb::StItemElem>(fmt::format("ItemType: 42 Count: {}", c.big))};
        EXPECT_EQ(GetAffordableLevel(Pet(1, 501, c.level), bag), c.reached) << c.level << ": " << Describe(bag);
    }
}
}
}
