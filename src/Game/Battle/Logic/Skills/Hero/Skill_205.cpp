/*
 * Throws a bottle that lays a poison area where it lands, and tells the area whether that place
 * lies in a bait.
 */
#include "Game/Battle/Logic/Skills/Hero/Skill_205.h"

#include "Game/Battle/Logic/BattleField.h"
#include "Game/Battle/Logic/BattleGround.h"
#include "Game/Sounds/SoundManager.h"

namespace Game
{
bool Skill_205::Cast(const Vector3& position)
{
    return Throw(BULLET_TYPE, position, 0);
}

void Skill_205::OnTrigger(const Vector3& position)
{
    // Checked once, at the landing: a bait that arrives later doesn't change the pool's flag.
    const bool isInBait = std::ranges::any_of(_field.GetGround().GetBuffs(Const::EFF_BAIT),
                                              [&](const BattleBuff* bait) { return bait->Covers(position); });
    SoundManager::Instance().PlaySound("poison_bottle");
    LayArea(Const::EFF_POISON_AREA, position, Thousandths(LIFE),
            {Radius(), EnemySpeedDown(), isInBait, GetAttrGrg(POISON_LIFE), GetAttrGrg(DAMAGE),
             GetAttrGrg(DAMAGE_PER_STACK)});
}
}
