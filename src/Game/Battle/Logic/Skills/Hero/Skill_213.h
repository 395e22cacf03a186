#pragma once

#include "Game/Battle/Logic/Skills/BattleSkill.h"

namespace Game
{
/// Critical strikes, and harder hits on the healthy.
class Skill_213 final : public BattleSkill
{
public:
    using BattleSkill::BattleSkill;

    void AttachAttr(int type, bool isAdditional) override;

private:
    // The upgrades that it reads.
    enum : int
    {
        FIRST_BLOW = 21303,  ///< The share of health from which it counts, and the extra damage.
    };
};
}
