#pragma once

#include "Game/Battle/Logic/Units/BattleUnit.h"

// The enemy skills that are no more than a permanent buff.
namespace Game
{
/// Gives its enemy a buff when the upgrade `NEEDED` is bound. The buff's numbers are the values of `ARGUMENTS`.
template <Const KIND, int NEEDED, int... ARGUMENTS>
class TraitSkill final : public BattleSkill
{
public:
    using BattleSkill::BattleSkill;

private:
    void OnBindFinish() override
    {
        if (HasAttr(NEEDED))
            GiveBuff(KIND, Master(), PERMANENT, {GetAttrGrg(ARGUMENTS)...});
    }
};

using Skill_10001 = TraitSkill<Const::EFF_HP_RECOVER, 1000102, 1000101, 1000102>;
using Skill_10002 = TraitSkill<Const::EFF_DISPEL, 1000201, 1000201>;
using Skill_10003 = TraitSkill<Const::EFF_FLY, 1000301>;
using Skill_10004 = TraitSkill<Const::EFF_IMMUNITY_DOT, 1000401>;
using Skill_10005 = TraitSkill<Const::EFF_BOOM_ON_DEATH, 1000502, 1000501, 1000502>;
using Skill_10006 = TraitSkill<Const::EFF_MOVE_SPEED_AREA, 1000602, 1000601, 1000602>;
using Skill_10007 = TraitSkill<Const::EFF_ATK_SPEED_AREA, 1000702, 1000701, 1000702>;

/// Leaves more enemies behind when it dies.
class Skill_10009 final : public BattleSkill
{
public:
    using BattleSkill::BattleSkill;

private:
    static constexpr int COUNT = 1000901;
    static constexpr int TYPE = 1000902;
    static constexpr int PREFERRED_TYPE = 1000903;

    void OnBindFinish() override
    {
        if (const int type = GetAttrGrg(HasAttr(PREFERRED_TYPE) ? PREFERRED_TYPE : TYPE); type != 0)
            GiveBuff(Const::EFF_SUMMON_ON_DEATH, Master(), PERMANENT, {GetAttrGrg(COUNT), type});
    }
};
}
