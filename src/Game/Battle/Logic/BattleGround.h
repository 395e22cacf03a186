#pragma once

#include "Game/Battle/Logic/Buffs/BattleBuffEntity.h"

namespace Game
{
/// The battlefield itself: it holds the area effects that lie on it.
class BattleGround : public BattleBuffEntity
{
public:
    void Init(BattleField& field, int id, BattleTeam team)
    {
        Team = team;
        BattleEntity::Init(field, id);
    }

    BattleTeam Team = BattleTeam::Ground;
};
}
