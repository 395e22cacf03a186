/*
 * Both functions ask the application's settings at each call and keep no copy.
 */
#include "Game/Config.h"

#include "Engine/Core/Application.h"

namespace Game::Config
{
std::string URL()
{
    return Engine::Application::Setting("contentUrl");
}

std::string DISCORD_URL()
{
    return Engine::Application::Setting("communityUrl");
}
}
