#pragma once

#include "Game/Battle/Logic/Skills/ThrownSkill.h"

namespace Game
{
/// Ice bomb: chills the walkers where it lands.
class Skill_206 final : public ThrownSkill
{
public:
    using ThrownSkill::ThrownSkill;

    [[nodiscard]] float GetRadius() const override { return GetAttrGrg(RADIUS); }

private:
    // The upgrades that it reads.
    enum : int
    {
        RADIUS = 20601,
        SLOW = 20602,
        LIFE = 20603,
        DAMAGE = 20604,
        PRESERVE_BAIT = 20605,
        DAMAGE_TAKEN = 20607,
        SPREAD_RADIUS = 20608,
    };

    static constexpr int BULLET_TYPE = 7;

    bool Cast(const Vector3& position) override;
    void OnTrigger(const Vector3& position) override;
};
}
