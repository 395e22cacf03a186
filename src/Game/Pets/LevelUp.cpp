/*
 * Looks up what a pet's level steps cost in fish and works out how far a bag can pay for them.
 */
#include "Game/Pets/LevelUp.h"

#include "Engine/Core/Ranges.h"
#include "Game/Common.h"
#include "Game/Data/DataManager.h"

#include <map>

namespace Game
{
FishPrice GetLevelUpPrice(int petType, int level)
{
    const DataManager& data = DataManager::Instance();
    const Data::LevelUpCost cost = data.GetPetLevelUpFishInfo(data.GetPetBaseType(petType), level);
    return {data.GetPetLevelUpFishType(cost.Rare, cost.Material), cost.Count};
}

int64_t CountFish(const ItemList& bag, int fishType)
{
    const pb::StItemElem* fish = FindBy(bag, &pb::StItemElem::itemtype, fishType);
    // A fish that the bag does not list counts as none.
    return fish ? fish->count() : 0;
}

int GetAffordableLevel(const pb::Pet& pet, const ItemList& bag)
{
    std::map<int, int64_t> spent;
    int level = pet.level();
    for (; level < DataManager::Instance().GetPetMaxLevel(); ++level)
    {
        const FishPrice price = GetLevelUpPrice(pet.type(), level);
        // Steps may share a fish, so costs add up by type. With 10 fish and steps of 4, 5 and 6,
        // the sums 4 and 9 pass and 15 stops: two levels gained.
        spent[price.FishType] += price.Count;
        if (spent[price.FishType] > CountFish(bag, price.FishType))
            break;
    }
    return level;
}
}
