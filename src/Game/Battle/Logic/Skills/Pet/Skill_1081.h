#pragma once

#include "Game/Battle/Logic/Skills/Pet/PassivePetSkills.h"

namespace Game
{
/// Freezing strikes: the pet's bullets may freeze their target. It also gives the team's bonus to ice.
class Skill_1081 final : public Skill_1080
{
public:
    using Skill_1080::Skill_1080;

private:
    // The upgrades that it reads.
    enum : int
    {
        CHANCE = 108111,
        LIFE = 108112,
    };

    bool OnProcess(const SkillArgs& args) override;
};
}
