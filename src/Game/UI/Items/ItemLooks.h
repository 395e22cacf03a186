#pragma once

#include "Game/Common.h"

#include <string>

namespace Engine
{
class Image;
}

// How items, fish and pets are named and pictured on every screen.
namespace Game
{
[[nodiscard]] std::string ItemName(int itemType);
[[nodiscard]] std::string ItemDescription(int itemType);

/// What a resource's counter reads at that amount. Stamina's shows its limit too.
[[nodiscard]] std::string CounterText(int itemType, int64_t amount);

/// From the archive "UIIcons".
void ShowIcon(Image& image, const std::string& name);

[[nodiscard]] std::string FishIconName(int fishType);
[[nodiscard]] std::string PetIconName(int petType);
}
