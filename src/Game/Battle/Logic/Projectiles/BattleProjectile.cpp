#include "Game/Battle/Logic/Projectiles/BattleProjectile.h"

#include "Game/Data/DataManager.h"
#include "Gameconfig/logic.pb.h"

namespace Game
{
void BattleProjectile::SetTarget(const Vector3& targetPosition)
{
    _endPosition = targetPosition;
    CulLifeTime();
}

void BattleProjectile::Launch(BattleField& field, int id, int bulletType, const Vector3& position,
                              const Vector3& targetPosition, float rotation)
{
    _bulletConfig = &DataManager::Instance().GetBulletConfig(bulletType);
    BattleEntity::Init(field, id, position, rotation);
    SetTarget(targetPosition);
}

void BattleProjectile::OnUpdate(float)
{
    if (_time < _maxLifeTime)
        return;

    // It is spent before it acts, so that an error in the hit cannot make it hit again.
    _isAlive = false;
    Trigger();
    Dispose();
}

void BattleProjectile::CulLifeTime()
{
    _maxLifeTime = glm::distance(Position(), _endPosition) * 1000 / static_cast<float>(_bulletConfig->movespeed());
}
}
