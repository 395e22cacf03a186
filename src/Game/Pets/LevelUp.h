#pragma once

#include "Game/Save/SaveTypes.h"

namespace Game
{
/// What the step from one level to the next costs.
struct FishPrice
{
    int FishType = 0;  ///< 0 when there is no such fish, so that nobody can pay.
    int Count = 0;
};

[[nodiscard]] FishPrice GetLevelUpPrice(int petType, int level);
[[nodiscard]] int64_t CountFish(const ItemList& bag, int fishType);

/// The highest level to which the bag pays every step: the pet's own when it does not pay the next.
[[nodiscard]] int GetAffordableLevel(const pb::Pet& pet, const ItemList& bag);
}
