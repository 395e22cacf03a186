/*
 * Turns a choice made on a battle screen into an event on the bus or a change of state, so the
 * screens need no reference to the battle.
 */
#include "Game/UI/Battle/BattleControls.h"

#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Frameworks/Velkor/FSM/FSMManager.h"
#include "Game/State/StateHome.h"

namespace Game
{
void RaiseBattleEvent(BattleEvent::Op operation)
{
    EventManager::Instance().Trigger(BattleEvent(operation));
}

void LeaveBattle()
{
    FSMManager::Instance().ChangeTo<StateHome>({"Level"});
}
}
