#pragma once

#include "Game/Battle/Logic/Skills/BattleSkill.h"

namespace Game
{
/// Pounce: the pet leaps at where the nearest enemy stands, and may stun all around it.
class Skill_1041 final : public BattleSkill
{
public:
    using BattleSkill::BattleSkill;

private:
    // The upgrades that it reads.
    enum : int
    {
        REACH = 104111,
        RADIUS = 104112,
        DAMAGE = 104113,
        STUN_TIME = 104114,
    };

    static constexpr float SECONDS_PER_UNIT = 0.05f;

    bool OnProcess(const SkillArgs& args) override;
    void Land(const Vector3& position);
};
}
