#pragma once

#include "Game/Battle/Logic/BattleEntity.h"

namespace Game
{
/// Something shot or thrown. It does not move in the simulation: its flight time is fixed at launch, and when that is
/// over it lands and disposes itself. One with no flight time lands in its first step.
class BattleProjectile : public BattleEntity
{
public:
    [[nodiscard]] const BulletBean& BulletConfig() const { return *_bulletConfig; }

    /// Works the flight time out afresh.
    void SetTarget(const Vector3& targetPosition);

protected:
    void Launch(BattleField& field, int id, int bulletType, const Vector3& position, const Vector3& targetPosition,
                float rotation);
    void OnUpdate(float deltaTime) override;

    virtual void CulLifeTime();
    virtual void Trigger() = 0;

    /// How much of the flight is over, from 0 to 1.
    [[nodiscard]] float Progress() const { return _maxLifeTime > 0 ? Clamp01(_time / _maxLifeTime) : 1; }

    float _maxLifeTime = 0;
    Vector3 _endPosition{0};

private:
    const BulletBean* _bulletConfig = nullptr;
};
}
