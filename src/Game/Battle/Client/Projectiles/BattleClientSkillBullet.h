#pragma once

#include "Game/Battle/Client/Projectiles/ClientProjectile.h"
#include "Game/Battle/Logic/Projectiles/BattleSkillBullet.h"

namespace Game
{
/// A throw seen from above: it swells in mid-flight, and may leave an effect where it lands.
class BattleClientSkillBullet final : public ClientProjectile<BattleClientSkillBullet, BattleSkillBullet>
{
public:
    void Init(Transform& parent, BattleField& field, int id, int bulletType, const Vector3& startPos,
              const Vector3& endPos, float areaScale, float rotation);

private:
    void MovePicture(Transform& picture) const override;
    void OnTrigger() override;
};
}
