#pragma once

#include "Game/Save/SaveTypes.h"

#include <string_view>

namespace Game
{
/// Shows a toast with the text of a key.
void ShowTips(std::string_view key);

/// The same for a text that has a place for a number.
void ShowTips(std::string_view key, int number);

inline void ShowNetworkError()
{
    ShowTips("TIPS_NETWORK_ERROR");
}

/// Says that the player has too little of an item.
void ShowNotEnough(int itemType);

/// Opens the reward dialog. The title and the description are text keys.
void ShowRewards(const ItemList& items, const PetList& pets, std::string_view title, std::string_view description,
                 const ItemList& fishes = {});
}
