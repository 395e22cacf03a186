// The frame touches every module, so this file stands above them while its header lives in Core.
#include "Engine/Core/Application.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Assets/Resources.h"
#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Signal.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Native/NativeBridge.h"
#include "Engine/Net/HttpClient.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/ParticleRenderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Script.h"
#include "Engine/Storage/ProtectedStorage.h"
#include "Engine/Storage/SettingsStore.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"

namespace Engine
{
namespace
{
// Points into the running `Application`, and being set is also what keeps a second one from
// starting.
const Host* runningHost = nullptr;
}

struct Application::Subsystems
{
    SettingsStore Settings{DataFolder() / "settings.json"};
    ProtectedStorage Secrets;
    HttpClient Http;
    NativeBridge Native;
    Mixer Audio;
};

Application::Application(Host host) : _host(std::move(host))
{
    if (runningHost)
        throw Error("An application is already running");
    // Set before the subsystems are built, so that `GetHost` already works in their constructors.
    runningHost = &_host;
    try
    {
        _subsystems = std::make_unique<Subsystems>();
    }
    catch (...)
    {
        // The destructor does not run for a constructor that throws, so the pointer has to be
        // cleared here or no later start would succeed.
        runningHost = nullptr;  // A file that cannot be read ends the start, and the host may say why.
        throw;
    }
    Random::Seed(_host.Seed);
    RegisterEngineComponents();
}

Application::~Application()
{
    // The order matters: objects go first, which leaves the tweens without owners for the update
    // to free, and only then the assets. The subsystems and the host outlast them all, so code
    // that runs during the teardown can still reach the host.
    SceneManager::DestroyEverything();
    Tween::UpdateAll();  // Frees the tweens, which have all lost their objects.
    Resources::Unload();
    _subsystems.reset();
    runningHost = nullptr;
}

void Application::Step(float realSeconds)
{
    // Comes first because later passes read the frame's `DeltaTime`.
    Time::Advance(realSeconds);
    _subsystems->Http.Poll();
    _subsystems->Native.DeliverAnswers();
    Input::BeginFrame();
    EventSystem::Update();
    Script::UpdateAll();
    Tween::UpdateAll();
    Skeleton::AdvanceAll();
    ParticleRenderer::StepAll();
    // Follows the tweens, so where both change the same property, the animation's value stands.
    Script::AnimateAll();
    Script::LateUpdateAll();
    SceneManager::EndFrame();
    // Comes last so that the layout takes in whatever the frame has changed.
    Canvas::LayOutAll();
}

void Application::Draw(DrawList& list)
{
    const auto record = [&] {
        list.Clear();
        Canvas::DrawBehindWorld(list);
        Camera::DrawWorld(list);
        Canvas::DrawOverWorld(list);
    };
    Guarded(record);
    // Clearing the atlas leaves the list just recorded pointing at glyphs that are gone, so the
    // frame is recorded afresh. This is why `record` begins by emptying the list. It is repeated
    // once only, even if the atlas fills up again.
    if (GlyphAtlas::Instance().ClearIfFull())
        Guarded(record);
}

void Application::Pause(bool paused)
{
    _subsystems->Audio.Suspend(paused);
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
    // A missing key gives an empty string, so callers cannot tell it from a setting that is empty.
    return found == GetHost().Settings.end() ? "" : found->second;
}

void Application::OpenUrl(const std::string& url)
{
    Invoke(GetHost().OpenUrl, url);
}

void Application::Quit()
{
    Invoke(GetHost().Quit);
}

void Application::Fail(const std::string& reason)
{
    // A host with its own handler decides alone what happens next; the log and the quitting are
    // for hosts without one.
    if (GetHost().Fail)
        return GetHost().Fail(reason);
    Log::Error("{}", reason);
    Quit();
}
}
