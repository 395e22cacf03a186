/*
 * Marks the unit hit with a permanent induction and weakens it to lightning; without the upgrade
 * or a target it fails.
 */
#include "Game/Battle/Logic/Skills/Pet/Skill_1061.h"

#include "Game/Battle/Logic/Units/BattleUnit.h"

namespace Game
{
bool Skill_1061::OnProcess(const SkillArgs& args)
{
    if (!HasAttr(WEAKEN) || !args.Hit)
        return false;
    GiveBuff(Const::EFF_INDUCTION, *args.Hit, PERMANENT);
    args.Hit->WeakenToLightning(BattleUnit::BlackBoard::LightningResDownBySkill1061, GetAttrGrg(WEAKEN));
    return true;
}
}
