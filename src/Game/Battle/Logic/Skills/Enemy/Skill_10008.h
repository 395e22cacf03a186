#pragma once

#include "Game/Battle/Logic/Skills/BattleSkill.h"

namespace Game
{
/// Summoner: calls more enemies around itself.
class Skill_10008 final : public BattleSkill
{
public:
    using BattleSkill::BattleSkill;

private:
    // The upgrades that it reads.
    enum : int
    {
        COUNT = 1000801,
        TYPE = 1000802,
    };

    static constexpr float WIND_UP_SECONDS = 0.3f;

    bool OnProcess(const SkillArgs& args) override;
};
}
