/*
 * Leaps at the nearest enemy in reach, and strikes the place where it stood when the leap began.
 * Animation and blow share one delay, which grows with the distance.
 */
#include "Game/Battle/Logic/Skills/Pet/Skill_1041.h"

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"

namespace Game
{
bool Skill_1041::OnProcess(const SkillArgs&)
{
    const std::vector<int> nearest = _field.FindNearestEnemy({}, Master().Position(), GetAttrGrg(REACH), 1);
    if (nearest.empty())
        return false;

    const Vector3 position = _field.GetEntity(nearest.front())->Position();
    // A target 10 units away makes a leap of 0.5 seconds.
    const float delay = glm::distance(position, Master().Position()) * SECONDS_PER_UNIT;
    Master().PlayLastingSkill({.Position = position, .Seconds = delay});
    After(delay, [this, position] { Land(position); });
    return true;
}

// Hurts whoever is near the place on landing; the enemy aimed at may have left it.
void Skill_1041::Land(const Vector3& position)
{
    _field.ForEachEnemyWithin(position, GetAttrGrg(RADIUS), [this](BattleEnemy& enemy) {
        enemy.Hurt(Master(), HurtType::Physics, HurtFrom::Skill, Thousandths(DAMAGE));
        if (HasAttr(STUN_TIME))
            GiveBuff(Const::EFF_STUN, enemy, Thousandths(STUN_TIME));
    });
}
}
