#include "Game/Notices.h"

#include "Game/UI/TipsUI.h"

namespace Game
{
void ShowTips(std::string_view key)
{
    Log::Info("toast {}", key);
    OpenUI<TipsUI>({Localize(key)});
}

void ShowRewards(const ItemList& items, const PetList& pets, std::string_view title, std::string_view description)
{
    Log::Info("rewards {} {}: {} items, {} pets", title, description, items.size(), pets.size());
    // TODO(RewardsUI): open it with {items, pets}, then SetText with the texts of both keys.
}
}
