#pragma once

#include "Game/Battle/Logic/Skills/ThrownSkill.h"

namespace Game
{
/// Ice ball: hurts the enemies where it lands, and may slow them.
class Skill_1031 final : public ThrownSkill
{
public:
    using ThrownSkill::ThrownSkill;

private:
    // The upgrades that it reads.
    enum : int
    {
        DAMAGE = 103111,
        RADIUS = 103112,
        SLOW = 103113,
        SLOW_TIME = 103114,
    };

    static constexpr int BULLET_TYPE = 12;

    bool Cast(const Vector3& position) override;
    void OnTrigger(const Vector3& position) override;
};
}
