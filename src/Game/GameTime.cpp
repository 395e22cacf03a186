/*
 * Counts up frame time and, outside a battle and while online, asks the server for its time
 * whenever the next sync is due.
 */
#include "Game/GameTime.h"

#include "Engine/Core/Time.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/State/StateBattle.h"

namespace Game
{
void GameTime::Update()
{
    Manager::Update();
    _time += Time::DeltaTime();

    if (FSMManager::Instance().IsCurrent<StateBattle>())
        return;
    if (_time < _nextSyncTime || !SaveManager::Instance().IsOnline())
        return;

    // Set before the answer comes, so that later frames do not send again meanwhile. A failure at
    // 63 s moves the next sync from 120 to 73.
    _nextSyncTime = _time + DELAY_SUC;
    SaveManager::Instance().Client().SyncTime([this](bool success) {
        if (!success)
            _nextSyncTime = _time + DELAY_FAL;
    });
}
}
