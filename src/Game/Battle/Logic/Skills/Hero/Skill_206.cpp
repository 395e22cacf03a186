/*
 * Throws a bomb that chills the walkers around its landing place, and prolongs the baits that
 * cover that place when the upgrade is there.
 */
#include "Game/Battle/Logic/Skills/Hero/Skill_206.h"

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/BattleGround.h"
#include "Game/Battle/Logic/Units/BattleEnemy.h"
#include "Game/Sounds/SoundManager.h"

namespace Game
{
bool Skill_206::Cast(const Vector3& position)
{
    return Throw(BULLET_TYPE, position, GetRadius());
}

void Skill_206::OnTrigger(const Vector3& position)
{
    SoundManager::Instance().PlaySound("ice_boom");
    const BuffArgs chill{GetAttrGrg(SLOW), GetAttrGrg(DAMAGE_TAKEN), GetAttrGrg(SPREAD_RADIUS), GetAttrGrg(DAMAGE)};
    _field.ForEachEnemyWithin(position, GetRadius(), [&](BattleEnemy& enemy) {
        if (!enemy.IsFlying())
            GiveBuff(Const::EFF_CHILL, enemy, Thousandths(LIFE), chill);
    });

    // One upgrade both switches this on and sets its size: a value of 1500 adds 1.5 seconds to
    // each covering bait.
    for (BattleBuff* bait : _field.GetGround().GetBuffs(Const::EFF_BAIT))
        if (HasAttr(PRESERVE_BAIT) && bait->Covers(position))
            bait->IncLifeTime(Thousandths(PRESERVE_BAIT));
}
}
