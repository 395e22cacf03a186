#pragma once

#include "Game/Battle/Logic/Skills/ThrownSkill.h"

namespace Game
{
/// Fire ball: hurts the enemies where it lands, and may leave the place burning.
class Skill_1051 final : public ThrownSkill
{
public:
    using ThrownSkill::ThrownSkill;

    [[nodiscard]] int Radius() const { return GetAttrGrg(RADIUS); }

private:
    // The upgrades that it reads.
    enum : int
    {
        RADIUS = 105111,
        DAMAGE = 105112,
        BURN = 105113,
        BURN_TIME = 105114,
    };

    static constexpr int BULLET_TYPE = 19;
    static constexpr float WIND_UP_SECONDS = 0.5f;

    bool Cast(const Vector3& position) override;
    void OnTrigger(const Vector3& position) override;
};
}
