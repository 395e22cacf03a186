/*
 * Builds the texts and sprite names for items, fish and pets from their type numbers. Names and
 * descriptions go through Localize by key, while the icon names are meant for ShowIcon, which
 * looks in one shared archive.
 */
#include "Game/UI/Items/ItemLooks.h"

#include "Game/Data/DataManager.h"
#include "Game/Save/SaveTypes.h"
#include "Game/Sprites/SpritesManager.h"
#include "Game/UI/Screens.h"

namespace Game
{
std::string ItemName(int itemType)
{
    return Localize(fmt::format("ITEM_NAME_{}", itemType));
}

std::string ItemDescription(int itemType)
{
    return Localize(fmt::format("ITEM_DES_{}", itemType));
}

std::string CounterText(int itemType, int64_t amount)
{
    // With a limit of 100, 30 stamina reads 30/100; 30 of another item reads 30.
    if (itemType == ITEM_HP)
        return fmt::format("{}/{}", amount, DataManager::Instance().GetMaxStrength());
    return std::to_string(amount);
}

void ShowIcon(Image& image, const std::string& name)
{
    SpritesManager::Instance().ReplaceImage(image, "UIIcons", name);
}

std::string FishIconName(int fishType)
{
    return fmt::format("fish_{}", fishType);
}

std::string PetIconName(int petType)
{
    const DataManager& data = DataManager::Instance();
    // Base type 3 at skin level 2 gives item_3_2, so pets that agree in both share a picture.
    return fmt::format("item_{}_{}", data.GetPetBaseType(petType), data.GetPetSkinLevel(petType));
}
}
