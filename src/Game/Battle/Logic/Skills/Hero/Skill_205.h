/*
 * Declares the poison bottle, whose numbers come from its upgrades at the moment of asking.
 */
#pragma once

#include "Game/Battle/Logic/Skills/ThrownSkill.h"

namespace Game
{
/// Poison bottle: leaves a pool that slows and poisons.
class Skill_205 final : public ThrownSkill
{
public:
    using ThrownSkill::ThrownSkill;

    [[nodiscard]] float GetRadius() const override { return Radius(); }
    // A whole number, since it also travels as a buff argument; GetRadius gives the same value as
    // a float.
    [[nodiscard]] int Radius() const { return GetAttrGrg(RADIUS); }
    [[nodiscard]] int EnemySpeedDown() const { return GetAttrGrg(SLOW); }

private:
    // The upgrades that it reads.
    enum : int
    {
        DAMAGE = 20501,
        POISON_LIFE = 20502,
        DAMAGE_PER_STACK = 20503,
        RADIUS = 20504,
        // Read in thousandths of a second, while POISON_LIFE goes to the buff as it stands.
        LIFE = 20505,
        SLOW = 20507,
    };

    static constexpr int BULLET_TYPE = 6;

    bool Cast(const Vector3& position) override;
    void OnTrigger(const Vector3& position) override;
};
}
