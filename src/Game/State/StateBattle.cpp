#include "Game/State/StateBattle.h"

#include "Frameworks/Velkor/ABSystem/ABManager.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Events/BattleEvent.h"
#include "Game/Sounds/SoundManager.h"
#include "Game/State/Preparation.h"
#include "Game/UI/Battle/BattleBgUI.h"
#include "Game/WX/WXUtils.h"

namespace Game
{
namespace
{
constexpr float LOADING_SHARE = 0.2f;
constexpr int REPORT_BATTLE_START = 2;
}

void StateBattle::OnPerformInitialization(Action callback)
{
    CanvasManager::Instance().GetHUD("[HUD_BATTLE]");
    // TODO(BattleClientField): in LoadSceneRoot(SCENE_AB, SCENE_NAME, ...), build _battleField, SetActive(false), then:
    FinishPreparation(LOADING_SHARE, callback);
}

void StateBattle::OnEnter(const Args& args)
{
    EventManager::Instance().Register<BattleEvent>(this, &StateBattle::OnBattleEvent);
    Start(args.Get<int>(0));
    OpenUI<BattleBgUI>();
}

void StateBattle::OnUpdate()
{
    // TODO(BattleClientField): ExecFrame(Time::DeltaTime()); when the battle has ended, report it and show the result.
}

void StateBattle::OnExit()
{
    Finish();
    // TODO(BattleClientField): _battleField->SetActive(false);
    CanvasManager::Instance().CloseAll();
    ABManager::Instance().UnloadUnusedAssets();
    EventManager::Instance().Unregister<BattleEvent>(this, &StateBattle::OnBattleEvent);
}

void StateBattle::Start(int level)
{
    _levelIndex = level;
    ReStart();
}

void StateBattle::ReStart()
{
    WXUtils::ReportHome(_levelIndex, REPORT_BATTLE_START);
    SoundManager::Instance().PlayMusic("bgm");
    // TODO(BattleClientField): _battleField->Dispose(), then Start(_levelIndex).
}

void StateBattle::SetStop(bool /*pause*/)
{
    // TODO(BattleClientField): _battleField->SetPause(pause);
}

void StateBattle::Finish()
{
    SoundManager::Instance().PauseMusic();
    // TODO(BattleClientField): _battleField->Dispose();
}

void StateBattle::OnBattleEvent(const BattleEvent& event)
{
    switch (event.Operation)
    {
    case BattleEvent::Op::Restart: return ReStart();
    case BattleEvent::Op::Continue: return SetStop(false);
    case BattleEvent::Op::Pause: return SetStop(true);
    case BattleEvent::Op::Next: return Start(_levelIndex + 1);
    }
}
}
