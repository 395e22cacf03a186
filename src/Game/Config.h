#pragma once

#include <string>
#include <string_view>

namespace Game::Config
{
/// The ids by which the web mini-game's order server knows this game.
constexpr std::string_view GAME_ID = "7";
constexpr std::string_view PKG_ID = "b";
constexpr std::string_view PKG_NAME = "";

/// Seconds of server time for each point of stamina that grows back.
constexpr int HP_REFRESH_NEED_TIME = 3600;

/// The mini-game content server, ending in "/": the setting "contentUrl".
std::string URL();
/// The invitation to the game's community: the setting "communityUrl".
std::string DISCORD_URL();
}
