#pragma once

#include "Game/Battle/Logic/Skills/ThrownSkill.h"

namespace Game
{
/// Bait: draws the walkers around it to its centre.
class Skill_204 final : public ThrownSkill
{
public:
    using ThrownSkill::ThrownSkill;

    [[nodiscard]] float GetRadius() const override { return GetAttrGrg(RADIUS); }

private:
    // The upgrades that it reads.
    enum : int
    {
        RADIUS = 20401,
        PULL = 20402,
        LIFE = 20403,
        LIFE_PER_DEATH = 20404,
        STUN_TIME = 20405,
    };

    static constexpr int BULLET_TYPE = 2;

    bool Cast(const Vector3& position) override;
    void OnTrigger(const Vector3& position) override;
};
}
