#include "Game/State/StateFish.h"

#include "Game/State/Preparation.h"
#include "Game/UI/MainUI.h"
#include "Game/UI/Screens.h"

namespace Game
{
namespace
{
constexpr float FISH_LOADING_SHARE = 0.2f;
}

void StateFish::OnPerformInitialization(Action callback)
{
    // TODO(FishField): in LoadSceneRoot(SCENE_AB, SCENE_NAME, ...), build _clientField on the root, End() it, then:
    FinishPreparation(FISH_LOADING_SHARE, callback);
}

void StateFish::OnEnter(const Args& /*args*/)
{
    // TODO(FishMainUI): OpenUI<FishMainUI>();
    OpenUI<MainUI>();
    // TODO(FishField): _clientField->Start();
}

void StateFish::OnUpdate()
{
    // TODO(FishField): _clientField->Update();
}

void StateFish::OnExit()
{
    // TODO(FishField): _clientField->End(), then Dispose().
    CanvasManager::Instance().CloseAll();
}
}
