/*
 * Gives its master a permanent damage buff each time FIRST_BLOW is attached.
 */
#include "Game/Battle/Logic/Skills/Hero/Skill_213.h"

#include "Game/Battle/Logic/Units/BattleUnit.h"

namespace Game
{
void Skill_213::AttachAttr(int type, bool isAdditional)
{
    // The base class goes first, so that the values read below can include this attachment.
    BattleSkill::AttachAttr(type, isAdditional);
    if (type == FIRST_BLOW)
        GiveBuff(Const::EFF_DMG_INCREASE_TO_HIGH_HP, Master(), PERMANENT,
                 {GetAttrGrg(FIRST_BLOW), GetAttrGrg(FIRST_BLOW, 2)});
}
}
