/*
 * Switches its master to this skill's bullet type at binding, then starts a lightning chain at the
 * unit hit; without one it fails.
 */
#include "Game/Battle/Logic/Skills/Hero/Skill_202.h"

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleUnit.h"

namespace Game
{
void Skill_202::OnBindFinish()
{
    Master().ChangeAttr(Const::ATTR_BULLET_TYPE, BULLET_TYPE);
}

bool Skill_202::OnProcess(const SkillArgs& args)
{
    if (args.Hit)
        _field.CreateLightningChain(*this, *args.Hit);
    return args.Hit != nullptr;
}
}
