#pragma once

#include "Game/Battle/Logic/Projectiles/BattleBullet.h"
#include "Game/Battle/Logic/Skills/Hero/Skill_208.h"

namespace Game
{
/// A homing bullet. It arrives up to a second early or late, and may bleed its target and explode.
class BattleFollowBullet : public BattleBullet
{
public:
    void Init(BattleField& field, int id, int bulletType, const BulletAttr& attr, const Vector3& position, int targetId,
              Skill_208& skill);

protected:
    void CulLifeTime() override;
    void Trigger() override;

    float _timeRange = 0;  ///< The seconds added to its flight, from -1 to 1.

private:
    Ref<Skill_208> _skill;
};
}
