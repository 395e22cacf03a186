/*
 * Throws a fire ball after a wind-up, hurts the area where it lands and, with BURN, leaves a fire
 * there.
 */
#include "Game/Battle/Logic/Skills/Pet/Skill_1051.h"

#include "Game/Battle/Logic/Units/BattleUnit.h"

namespace Game
{
bool Skill_1051::Cast(const Vector3& position)
{
    Master().PlaySkill(0, {});
    // The throw happens later, so its result is dropped and Cast reports success either way.
    After(WIND_UP_SECONDS, [this, position] { Throw(BULLET_TYPE, position, Radius()); });
    return true;
}

void Skill_1051::OnTrigger(const Vector3& position)
{
    HurtArea(position, Radius(), HurtType::Physics, Thousandths(DAMAGE));
    if (HasAttr(BURN))
        LayArea(Const::EFF_FIRE_AREA, position, Thousandths(BURN_TIME), {Radius(), GetAttrGrg(BURN)});
}
}
