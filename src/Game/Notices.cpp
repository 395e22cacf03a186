/*
 * Turns text keys into localized words and opens the toast or the reward dialog with them.
 */
#include "Game/Notices.h"

#include "Game/UI/Items/ItemLooks.h"
#include "Game/UI/RewardsUI.h"
#include "Game/UI/TipsUI.h"

namespace Game
{
void ShowTips(std::string_view key)
{
    Log::Info("toast {}", key);
    OpenUI<TipsUI>({Localize(key)});
}

void ShowTips(std::string_view key, int number)
{
    // The number becomes argument 0 of the text, so its placeholder is {0}.
    OpenUI<TipsUI>({Localize(key, number)});
}

void ShowNotEnough(int itemType)
{
    OpenUI<TipsUI>({Localize("TIPS_RES_NOT_ENOUGH", ItemName(itemType))});
}

void ShowRewards(const ItemList& items, const PetList& pets, std::string_view title, std::string_view description,
                 const ItemList& fishes)
{
    // The log gets the keys, which read the same in either language.
    Log::Info("rewards {} {}: {} items, {} pets", title, description, items.size(), pets.size());
    OpenUI<RewardsUI>({items, pets, fishes}).SetText(Localize(title), Localize(description));
}
}
