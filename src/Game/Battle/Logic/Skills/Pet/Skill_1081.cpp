/*
 * Rolls for a freeze on the unit hit, and reports success even without one.
 */
#include "Game/Battle/Logic/Skills/Pet/Skill_1081.h"

#include "Game/Battle/Logic/Units/BattleUnit.h"

namespace Game
{
bool Skill_1081::OnProcess(const SkillArgs& args)
{
    if (args.Hit && BattleUtils::Chance(GetAttrGrg(CHANCE)))
        GiveBuff(Const::EFF_FROZEN, *args.Hit, Thousandths(LIFE));
    return true;
}
}
