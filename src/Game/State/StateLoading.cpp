/*
 * Initialises localization, sound and game data before the state reports itself prepared, shows
 * the loading screen on entry, and announces on exit that loading is over.
 */
#include "Game/State/StateLoading.h"

#include "Frameworks/Velkor/Async/AsyncManager.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Data/DataManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Sounds/SoundManager.h"
#include "Game/State/Preparation.h"
#include "Game/UI/LoadingUI.h"

namespace Game
{
namespace
{
constexpr float LOADING_SHARE = 0.3f;
}

void StateLoading::OnPerformInitialization(Action callback)
{
    // Each action gets a `next` to hand on to its manager's Init, which signals completion through
    // it; the last lambda then finishes the preparation.
    AsyncManager::Instance().WaitActions({
                                             [](Action next) { LocalizationManager::Instance().Init(std::move(next)); },
                                             [](Action next) { SoundManager::Instance().Init(std::move(next)); },
                                             [](Action next) { DataManager::Instance().Init(std::move(next)); },
                                         },
                                         [callback] { FinishPreparation(LOADING_SHARE, callback); });
}

void StateLoading::OnEnter(const Args& /*args*/)
{
    OpenUI<LoadingUI>();
}

void StateLoading::OnExit()
{
    // Triggered before the screens are closed, so a listener called from here still finds the
    // loading screen open.
    EventManager::Instance().Trigger<LoadingFinishEvent>();
    CanvasManager::Instance().CloseAll();
}
}
