#pragma once

#include "Game/Battle/Logic/Skills/BattleSkill.h"

namespace Game
{
/// Orbiting lightning: orbs that circle along the enemies' path.
class Skill_207 final : public BattleSkill
{
public:
    using BattleSkill::BattleSkill;

    [[nodiscard]] float Radius() const { return GetAttrGrg(ORBIT); }
    [[nodiscard]] float MoveSpeedRatio() const { return Thousandths(SPEED); }
    [[nodiscard]] float DmgRatio() const { return Thousandths(DAMAGE); }
    [[nodiscard]] bool HasEleBoom() const { return HasAttr(BOOM); }
    [[nodiscard]] float EleBoomRadius() const { return GetAttrGrg(BOOM); }
    [[nodiscard]] float EleBoomDmgRatio() const { return Thousandths(BOOM, 2); }

    void AttachAttr(int type, bool isAdditional) override;

private:
    // The upgrades that it reads.
    enum : int
    {
        DAMAGE = 20701,
        BOOM = 20702,  ///< An orb explodes the mark of induction.
        ORB = 20703,
        SPEED = 20704,
        ORBIT = 20705,
    };
};
}
