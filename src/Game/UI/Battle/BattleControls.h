#pragma once

#include "Game/Events/BattleEvent.h"

// How the battle's screens steer the battle.
namespace Game
{
void RaiseBattleEvent(BattleEvent::Op operation);

/// Goes back to the stage screen.
void LeaveBattle();
}
