#pragma once

#include "Game/Battle/Logic/Skills/BattleSkill.h"

namespace Game
{
/// Bleeding strikes: the hero's bullets may make their target bleed.
class Skill_212 final : public BattleSkill
{
public:
    using BattleSkill::BattleSkill;

private:
    // The upgrades that it reads.
    enum : int
    {
        BLEED = 21204,  ///< The chance, the share of health, and the life in whole seconds.
    };

    bool OnProcess(const SkillArgs& args) override;
};
}
