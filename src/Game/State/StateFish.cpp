/*
 * Loads the fishing scene, builds a field over its root, and then starts, updates and ends that
 * field as the state is entered, run and left.
 */
#include "Game/State/StateFish.h"

#include "Game/Fish/FishField.h"
#include "Game/State/Preparation.h"
#include "Game/UI/FishMainUI.h"
#include "Game/UI/MainUI.h"

namespace Game
{
namespace
{
constexpr float FISH_LOADING_SHARE = 0.2f;
}

// Defined here because destroying the unique_ptr needs the complete FishField, which the header
// only declares.
StateFish::StateFish() = default;
StateFish::~StateFish() = default;

void StateFish::OnPerformInitialization(Action callback)
{
    LoadSceneRoot(SCENE_AB, SCENE_NAME, [this, callback = std::move(callback)](SceneObject& root) {
        _clientField = std::make_unique<Fish::FishField>(root);
        _clientField->End();
        FinishPreparation(FISH_LOADING_SHARE, callback);
    });
}

void StateFish::OnEnter(const Args& /*args*/)
{
    OpenUI<FishMainUI>();
    OpenUI<MainUI>();
    _clientField->Start();
}

void StateFish::OnUpdate()
{
    _clientField->Update();
}

void StateFish::OnExit()
{
    _clientField->End();
    _clientField->Dispose();
    CanvasManager::Instance().CloseAll();
}
}
