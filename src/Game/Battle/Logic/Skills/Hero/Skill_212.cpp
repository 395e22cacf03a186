/*
 * Rolls for a bleed on the unit hit. A failed roll still counts as success; a missing upgrade or
 * target doesn't.
 */
#include "Game/Battle/Logic/Skills/Hero/Skill_212.h"

#include "Game/Battle/Logic/Units/BattleUnit.h"

namespace Game
{
bool Skill_212::OnProcess(const SkillArgs& args)
{
    if (!HasAttr(BLEED) || !args.Hit)
        return false;
    if (BattleUtils::Chance(GetAttrGrg(BLEED)))
        GiveBuff(Const::EFF_BLOOD, *args.Hit, GetAttrGrg(BLEED, 3), {GetAttrGrg(BLEED, 2)});
    return true;
}
}
