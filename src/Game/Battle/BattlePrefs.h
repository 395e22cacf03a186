#pragma once

#include "Game/Data/PlayerPrefsManager.h"

#include <string_view>

// The keys of the battle's settings, for `PlayerPrefsManager`.
namespace Game
{
inline constexpr std::string_view HERO_AUTO_SKILL = "HERO_AUTO_SKILL";              ///< The hero casts by itself.
inline constexpr std::string_view PLAYER_OP_SKILL_COUNT = "PLAYER_OP_SKILL_COUNT";  ///< Casts by hand, ever.

[[nodiscard]] inline bool IsAutoSkillOn()
{
    return PlayerPrefsManager::Instance().GetBool(HERO_AUTO_SKILL);
}
}
