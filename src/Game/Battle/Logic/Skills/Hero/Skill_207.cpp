/*
 * Creates a rotating lightning each time ORB is attached, after the base class has handled the
 * upgrade.
 */
#include "Game/Battle/Logic/Skills/Hero/Skill_207.h"

#include "Game/Battle/Logic/BattleField.h"

namespace Game
{
void Skill_207::AttachAttr(int type, bool isAdditional)
{
    BattleSkill::AttachAttr(type, isAdditional);
    if (type == ORB)
        _field.CreateRotateLightning(*this);
}
}
