#include "Game/Notices.h"

#include "Game/Common.h"

namespace Game
{
void ShowTips(std::string_view key)
{
    Log::Info("toast {}", key);
    // TODO(TipsUI): open it with {LocalizationManager::Instance().GetText(key)}.
}

void ShowRewards(const ItemList& items, const PetList& pets, std::string_view title, std::string_view description)
{
    Log::Info("rewards {} {}: {} items, {} pets", title, description, items.size(), pets.size());
    // TODO(RewardsUI): open it with {items, pets}, then SetText with the texts of both keys.
}
}
