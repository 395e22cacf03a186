#pragma once

#include "Game/Battle/Logic/BattleEntity.h"

namespace Game
{
/// The pick-up that offers a skill. It lies where its carrier died until it is tapped.
class BattleDrop : public BattleEntity
{
public:
    virtual void Click() { Dispose(); }
};
}
