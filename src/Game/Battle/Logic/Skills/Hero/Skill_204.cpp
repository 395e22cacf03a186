/*
 * Throws a bait that becomes an area buff where it lands. BattleEnemy::FollowBaits reads the pull
 * and the stun from its arguments.
 */
#include "Game/Battle/Logic/Skills/Hero/Skill_204.h"

#include "Game/Sounds/SoundManager.h"

namespace Game
{
bool Skill_204::Cast(const Vector3& position)
{
    return Throw(BULLET_TYPE, position, 0);
}

void Skill_204::OnTrigger(const Vector3& position)
{
    SoundManager::Instance().PlaySound("radio");
    LayArea(Const::EFF_BAIT, position, Thousandths(LIFE),
            {GetAttrGrg(RADIUS), GetAttrGrg(PULL), GetAttrGrg(LIFE_PER_DEATH), GetAttrGrg(STUN_TIME)});
}
}
