/*
 * Throws an ice ball that hurts the enemies around its landing place, flyers included, and chills
 * them if SLOW is there.
 */
#include "Game/Battle/Logic/Skills/Pet/Skill_1031.h"

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"

namespace Game
{
bool Skill_1031::Cast(const Vector3& position)
{
    Master().PlaySkill(0, {});
    // The pet's animation has already started, even if the field refuses the throw.
    return Throw(BULLET_TYPE, position, GetAttrGrg(RADIUS));
}

void Skill_1031::OnTrigger(const Vector3& position)
{
    _field.ForEachEnemyWithin(position, GetAttrGrg(RADIUS), [this](BattleEnemy& enemy) {
        enemy.Hurt(Master(), HurtType::Ice, HurtFrom::Skill, Thousandths(DAMAGE));
        if (HasAttr(SLOW))
            GiveBuff(Const::EFF_CHILL, enemy, Thousandths(SLOW_TIME), {GetAttrGrg(SLOW)});
    });
}
}
