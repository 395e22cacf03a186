#pragma once

#include "Game/Battle/Logic/Projectiles/BattleProjectile.h"

namespace Game
{
/// The bullet of a plain attack. It hits its target wherever that has walked to.
class BattleBullet : public BattleProjectile
{
public:
    void Init(BattleField& field, int id, int bulletType, const BulletAttr& attr, const Vector3& position,
              const Vector3& targetPosition, float rotation);
    void Init(BattleField& field, int id, int bulletType, const BulletAttr& attr, const Vector3& position, int targetId,
              float rotation);

    using BattleProjectile::SetTarget;
    void SetTarget(int targetId);

    [[nodiscard]] static HurtType GetHurtType(Const damageType);

protected:
    /// The enchant skills run even on a target that has just died.
    void Trigger() override;

    BulletAttr _attr;
    int _targetId = 0;
};
}
