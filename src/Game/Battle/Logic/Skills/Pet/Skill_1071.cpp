/*
 * Gives the pet a permanent poison area at binding, and shows it one second later.
 */
#include "Game/Battle/Logic/Skills/Pet/Skill_1071.h"

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleUnit.h"

namespace Game
{
void Skill_1071::OnBindFinish()
{
    if (!HasAttr(RADIUS))
        return;
    // Read once, so that buff and effect agree. The effect is scaled to the diameter: 8 for a
    // radius of 4.
    const int radius = GetAttrGrg(RADIUS);
    GiveBuff(Const::EFF_POISON_DOT_AREA, Master(), PERMANENT, {radius, GetAttrGrg(DAMAGE)});

    // By then the pet stands in its place.
    After(1,
          [this, radius] { _field.CreateEff("PoisonDotArea", Master().Position(), PERMANENT, Vector3(2 * radius)); });
}
}
