/*
 * Delays the hit on each enemy in range by its distance from the pet, so that the damage follows
 * the ring outwards.
 */
#include "Game/Battle/Logic/Skills/Pet/Skill_1021.h"

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"

namespace Game
{
bool Skill_1021::OnProcess(const SkillArgs&)
{
    const Vector3 center = Master().Position();
    const float radius = GetAttrGrg(RADIUS);
    Master().PlaySkill(0, {.Position = center, .Radius = radius});

    _field.ForEachEnemyWithin(center, radius, [&](const BattleEnemy& enemy) {
        // An enemy 10 units away is hit after 0.5 seconds, wherever it has walked by then.
        After(glm::distance(enemy.Position(), center) * SECONDS_PER_UNIT,
              [this, id = enemy.ID(), ratio = Thousandths(DAMAGE)] {
                  // Looked up again by id, since the enemy may be gone.
                  if (auto* unit = _field.GetEntity<BattleUnit>(id))
                      unit->Hurt(Master(), HurtType::Physics, HurtFrom::Skill, ratio);
              });
    });
    return true;
}
}
