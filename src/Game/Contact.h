#pragma once

#include "Engine/Storage/SettingsStore.h"
#include "Game/Data/PlayerPrefsManager.h"

// What the badges on the ways to support and to the community stand for.
namespace Game::Contact
{
/// The player's flag that is set once they have opened the community link.
constexpr auto COMMUNITY_KEY = "GO_TO_DISCORD";

[[nodiscard]] inline bool HasVisitedCommunity()
{
    return PlayerPrefsManager::Instance().GetBool(COMMUNITY_KEY);
}

[[nodiscard]] inline bool HasUnreadSupportMessages()
{
    return Engine::SettingsStore::GetInt("AIHELP_UNREAD_MSG_NUM") > 0;
}
}
