/*
 * Starts the game and then passes each frame on to the managers. `OnCreate` makes the managers,
 * shows the splash and registers the states, then `StatePlatform` waits for consent where needed
 * and calls `Setup`. `Setup` has the archives prepared and, on success, switches to
 * `StateLoading`. The splash is removed when `LoadingFinishEvent` arrives.
 */
#include "Game/Main.h"

#include "Engine/Assets/Resources.h"
#include "Engine/Core/Screen.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"
#include "Engine/UI/Text.h"
#include "Frameworks/Velkor.Runtime/Platform.h"
#include "Frameworks/Velkor/ABSystem/ABManager.h"
#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Frameworks/Velkor/Behaviour/BehaviourManager.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Frameworks/Velkor/UI/CanvasManager.h"
#include "Game/Data/PlayerPrefsManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/GameTime.h"
#include "Game/Sounds/SoundManager.h"
#include "Game/State/StateBattle.h"
#include "Game/State/StateFish.h"
#include "Game/State/StateHome.h"
#include "Game/State/StateLoading.h"
#include "Game/WX/WXUtils.h"

namespace Game
{
namespace
{
constexpr size_t SHOWN_NAME_LENGTH = 10;

SceneObject& CreateCanvas()
{
    // The canvas comes from the package's resources, since it must show the splash before `Setup`
    // has prepared the archives.
    const AssetPtr<Template> layout = Resources::Load<Template>("Canvas");
    if (!layout)
        throw Error("The package holds no canvas");
    SceneObject& canvas = layout->Instantiate();
    SceneManager::KeepAcrossScenes(canvas);
    return canvas;
}
}

void Main::OnCreate()
{
    SceneObject& object = Owner();
    SceneManager::KeepAcrossScenes(object);
    Screen::MaySleep = false;
    WXUtils::SetKeepScreenOn();

    // This one comes first because the managers below are registered with it.
    BehaviourManager& behaviours = BehaviourManager::Init(object);
    behaviours.Register(AsyncManager::Init(object));
    behaviours.Register(ABManager::Init(object));
    behaviours.Register(FSMManager::Init(object));
    behaviours.Register(GameTime::Init(object));
    Platform::Instance();
    SoundManager::Init(object);

    SceneObject& canvas = CreateCanvas();
    // `CanvasManager` needs the finished canvas, so it is made after the others.
    behaviours.Register(CanvasManager::Init(object, canvas));
    ShowSplash(canvas.GetTransform());

    FSMManager& states = FSMManager::Instance();
    // The states must be known before `StatePlatform`, which can lead to the change to
    // `StateLoading`.
    states.Register<StateLoading>();
    states.Register<StateHome>();
    states.Register<StateBattle>();
    states.Register<StateFish>();

    Platform::NotifyGameMsg("restart");
    StatePlatform();
}

void Main::OnUpdate()
{
    BehaviourManager::Instance().Update();
}

void Main::OnLateUpdate()
{
    BehaviourManager::Instance().LateUpdate();
}

void Main::OnPause(bool paused)
{
    // A mobile system may end a paused app without further notice, so the preferences are saved
    // now.
    if (paused)
        PlayerPrefsManager::Instance().Save();
}

void Main::ShowSplash(const Transform& canvas)
{
    const Transform& splash = canvas.Child("Splash");
    _splash = splash.Owner();
    _initText = splash.Child<Text>("process/Text");
    splash.Child("cn").SetActive(false);
    splash.Child("splash_cn").SetActive(false);
    splash.Child("splash_en").SetActive(true);
}

void Main::StatePlatform()
{
    Log::Info("PRELUDE StatePlatform");
    Platform::NotifyGameInit();
    const std::string consentSettingId = Platform::GetGameConfig("ConsentSettingId");
    Log::Info("PRELUDE will check user consent {}", consentSettingId);
    const bool needsConsent = !consentSettingId.empty();
    if (needsConsent)
        Log::Info("PRELUDE WaitConfirmUserConsent");

    // The routine returns true to be run again and false when it is done. Without a setting id it
    // goes straight on.
    StartRoutine([this, needsConsent] {
        if (needsConsent && !Platform::HaveCompleteUserConsent())
            return true;
        // The advertising id and the permissions are requested only once any consent needed has
        // been given.
        Platform::RequestAdvertiseId(nullptr);
        if (Platform::NeedDelayPermissionRequest())
            Platform::RequestPermissions();
        Setup();
        return false;
    });
}

void Main::Setup()
{
    // Registered before the archives are started, so that the event cannot come before its
    // listener.
    EventManager::Instance().Register<LoadingFinishEvent>(this, &Main::OnLoadingFish);
    WXUtils::ReportGameStart();

    const auto onFinish = [this](bool success) {
        // This comes before the change of state because the text is part of the splash, which is
        // destroyed when loading finishes.
        _initText->SetActive(false);
        Log::Info("Init {}", success ? "True" : "False");
        if (success)
            FSMManager::Instance().ChangeTo<StateLoading>();
    };
    const auto onCopy = [this](const std::string& fileName, float /*fraction*/) {
        // Keeps the first ten bytes of the name: "characters/hero" shows as "characters...".
        _initText->SetText(fileName.substr(0, SHOWN_NAME_LENGTH) + "...");
    };
    ABManager::Instance().Init(onFinish, onCopy);
}

void Main::OnLoadingFish()
{
    _splash->Destroy();
    EventManager::Instance().Unregister<LoadingFinishEvent>(this, &Main::OnLoadingFish);
}
}
