#pragma once

#include "Game/Battle/Logic/Skills/BattleSkill.h"

namespace Game
{
/// Poison aura: hurts the walkers near the pet every second.
class Skill_1071 final : public BattleSkill
{
public:
    using BattleSkill::BattleSkill;

private:
    // The upgrades that it reads.
    enum : int
    {
        DAMAGE = 107111,
        RADIUS = 107112,
    };

    void OnBindFinish() override;
};
}
