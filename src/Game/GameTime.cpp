#include "Game/GameTime.h"

#include "Engine/Core/Time.h"
#include "Game/Save/SaveManager.h"

namespace Game
{
void GameTime::Update()
{
    Manager::Update();
    _time += Time::DeltaTime();

    // TODO(StateBattle): return while FSMManager::Instance().IsCurrent<StateBattle>().
    if (_time < _nextSyncTime || !SaveManager::Instance().IsOnline())
        return;

    _nextSyncTime = _time + DELAY_SUC;
    SaveManager::Instance().Client().SyncTime([this](bool success) {
        if (!success)
            _nextSyncTime = _time + DELAY_FAL;
    });
}
}
