#pragma once

#include "Game/Battle/Logic/Skills/BattleSkill.h"

namespace Game
{
/// A skill that throws something at a place, and acts where it lands.
class ThrownSkill : public BattleSkill
{
public:
    using BattleSkill::BattleSkill;

protected:
    bool OnProcess(const SkillArgs& args) override;

    /// False when the field refuses the throw.
    virtual bool Cast(const Vector3& position) = 0;
    virtual void OnTrigger(const Vector3& position) = 0;

    /// Each throw keeps its own landing place. `effectRadius` sizes what is shown there.
    bool Throw(int bulletType, const Vector3& position, float effectRadius);
};
}
