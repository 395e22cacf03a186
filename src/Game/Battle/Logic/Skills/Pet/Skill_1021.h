#pragma once

#include "Game/Battle/Logic/Skills/BattleSkill.h"

namespace Game
{
/// Shock wave: a ring that spreads from the pet and hits each enemy as it reaches it.
class Skill_1021 final : public BattleSkill
{
public:
    using BattleSkill::BattleSkill;

private:
    // The upgrades that it reads.
    enum : int
    {
        DAMAGE = 102111,
        RADIUS = 102112,
    };

    static constexpr float SECONDS_PER_UNIT = 0.05f;

    bool OnProcess(const SkillArgs& args) override;
};
}
