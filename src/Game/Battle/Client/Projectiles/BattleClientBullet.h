#pragma once

#include "Game/Battle/Client/Projectiles/ClientProjectile.h"
#include "Game/Battle/Logic/Projectiles/BattleBullet.h"

namespace Game
{
/// Flies from the gun to wherever its target is now.
class BattleClientBullet final : public ClientProjectile<BattleClientBullet, BattleBullet>
{
public:
    void Init(Transform& parent, BattleField& field, int id, int bulletType, const BulletAttr& bulletAttr,
              const Vector3& position, int targetId, float rotation);

private:
    void MovePicture(Transform& picture) const override;
};
}
