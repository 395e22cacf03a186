/*
 * Runs one stage from loading to the result screen. Preparation builds the battle field once, and
 * later battles reuse it: ReStart disposes of the old contents and starts the stage in
 * _levelIndex. OnUpdate advances the field until victory or defeat, then reports the battle and
 * opens the result screen when the answer comes. Battle events pause, continue, restart or move to
 * the next stage.
 */
#include "Game/State/StateBattle.h"

#include "Engine/Core/Time.h"
#include "Frameworks/Velkor/ABSystem/ABManager.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Battle/BattleUtils.h"
#include "Game/Battle/Client/BattleClientField.h"
#include "Game/Events/BattleEvent.h"
#include "Game/Notices.h"
#include "Game/Save/SaveManager.h"
#include "Game/Sounds/SoundManager.h"
#include "Game/State/Preparation.h"
#include "Game/UI/Battle/BattleBgUI.h"
#include "Game/UI/Battle/BattleControls.h"
#include "Game/UI/Battle/DefeatUI.h"
#include "Game/UI/Battle/VictoryUI.h"
#include "Game/WX/WXUtils.h"

namespace Game
{
namespace
{
// This state's part of the loading bar; a change here must be balanced in another state's share.
constexpr float BATTLE_LOADING_SHARE = 0.2f;
constexpr int REPORT_BATTLE_START = 2;
}

void StateBattle::OnPerformInitialization(Action callback)
{
    CanvasManager::Instance().GetHUD("[HUD_BATTLE]");
    LoadSceneRoot(SCENE_AB, SCENE_NAME, [this, callback = std::move(callback)](SceneObject& root) {
        _battleField = std::make_unique<BattleClientField>(root);
        _battleField->SetActive(false);
        FinishPreparation(BATTLE_LOADING_SHARE, callback);
    });
}

void StateBattle::OnEnter(const Args& args)
{
    // Registered before Start, because a failed start leaves the battle and OnExit then
    // unregisters this handler.
    EventManager::Instance().Register<BattleEvent>(this, &StateBattle::OnBattleEvent);
    // After a failed start the battle has already been left, so no background is opened.
    if (Start(args.Get<int>(0)))
        OpenUI<BattleBgUI>();
}

void StateBattle::OnUpdate()
{
    const BattleState state = _battleField->ExecFrame(Time::DeltaTime());
    if (state != BattleState::Victory && state != BattleState::Defeat)
        return;

    const bool victory = state == BattleState::Victory;
    const float time = _battleField->GetTime();
    // Time and rewards are read before Finish, which disposes of the field's contents.
    const BattleRewards::Haul haul = _battleField->GetRealReward(victory);
    Finish();

    // The level is copied, since _levelIndex may have changed by the time the answer arrives. A
    // failed report brings two empty optionals, and the screen then opens with empty lists.
    const auto showResult = [victory, time, level = _levelIndex](const std::optional<ItemList>& items,
                                                                 const std::optional<PetList>& pets) {
        const Args args{time, level, items.value_or(ItemList()), pets.value_or(PetList())};
        if (victory)
            OpenUI<VictoryUI>(args);
        else
            OpenUI<DefeatUI>(args);
    };
    Role().SetIllustration();
    // The time is rounded up for the report, while the result screen gets the exact value.
    Role().BattleFinish(_levelIndex, haul.Items, haul.Pets, victory, BattleUtils::Ceil(time), showResult);
}

void StateBattle::OnExit()
{
    // Finish has often run already when the battle ended, so Dispose must bear being called twice
    // in a row.
    Finish();
    _battleField->SetActive(false);
    CanvasManager::Instance().CloseAll();
    ABManager::Instance().UnloadUnusedAssets();
    EventManager::Instance().Unregister<BattleEvent>(this, &StateBattle::OnBattleEvent);
}

bool StateBattle::Start(int level)
{
    _levelIndex = level;
    return ReStart();
}

bool StateBattle::ReStart()
{
    WXUtils::ReportHome(_levelIndex, REPORT_BATTLE_START);
    SoundManager::Instance().PlayMusic("bgm");
    // Clears what a previous battle left; on the first start there is nothing to clear.
    _battleField->Dispose();
    try
    {
        _battleField->Start(_levelIndex);
        return true;
    }
    catch (const std::exception& error)
    {
        // Such as a talent or a pet of the record that the tables lack. Leaving runs `OnExit`, which clears the
        // half-built field and stops the music; the toast comes after, since leaving closes every screen.
        Log::Error("Stage {} cannot start: {}", _levelIndex, error.what());
        LeaveBattle();
        ShowTips("TIPS_BATTLE_CANNOT_START");
        return false;
    }
}

void StateBattle::SetStop(bool pause)
{
    _battleField->SetPause(pause);
}

void StateBattle::Finish()
{
    SoundManager::Instance().PauseMusic();
    _battleField->Dispose();
}

void StateBattle::OnBattleEvent(const BattleEvent& event)
{
    switch (event.Operation)
    {
    // The result can be ignored here: on failure ReStart has already left the battle and shown the
    // tip.
    case BattleEvent::Op::Restart: ReStart(); return;
    case BattleEvent::Op::Continue: return SetStop(false);
    case BattleEvent::Op::Pause: return SetStop(true);
    // From stage 4 this starts stage 5 and makes it the one a later restart repeats.
    case BattleEvent::Op::Next: Start(_levelIndex + 1); return;
    }
}
}
