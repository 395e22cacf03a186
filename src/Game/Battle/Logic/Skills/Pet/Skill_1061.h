#pragma once

#include "Game/Battle/Logic/Skills/BattleSkill.h"

namespace Game
{
/// Induction: the pet's bullets mark their target, and weaken it to lightning.
class Skill_1061 final : public BattleSkill
{
public:
    using BattleSkill::BattleSkill;

private:
    // The upgrades that it reads.
    enum : int
    {
        WEAKEN = 106111,
    };

    bool OnProcess(const SkillArgs& args) override;
};
}
