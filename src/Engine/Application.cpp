// The frame touches every module, so this file stands above them while its header lives in Core.
#include "Engine/Core/Application.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Script.h"

namespace Engine
{
namespace
{
const Host* runningHost = nullptr;
}

Application::Application(Host host) : _host(std::move(host))
{
    if (runningHost)
        throw Error("An application is already running");
    runningHost = &_host;
    Random::Seed(_host.Seed);
    RegisterEngineComponents();
}

Application::~Application()
{
    SceneManager::DestroyEverything();
    runningHost = nullptr;
}

void Application::Step(float realSeconds)
{
    Time::Advance(realSeconds);
    Script::UpdateAll();
    Tween::UpdateAll();
    Skeleton::AdvanceAll();
    Script::AnimateAll();
    Script::LateUpdateAll();
    SceneManager::EndFrame();
}

void Application::Pause(bool paused)
{
    Script::PauseAll(paused);
}

const Host& Application::GetHost()
{
    if (!runningHost)
        throw Error("No application is running");
    return *runningHost;
}

std::string Application::Setting(std::string_view key)
{
    const auto found = GetHost().Settings.find(key);
    return found == GetHost().Settings.end() ? "" : found->second;
}

void Application::OpenUrl(const std::string& url)
{
    Invoke(GetHost().OpenUrl, url);
}
}
