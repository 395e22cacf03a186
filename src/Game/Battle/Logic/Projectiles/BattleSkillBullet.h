#pragma once

#include "Game/Battle/Logic/Projectiles/BattleProjectile.h"

namespace Game
{
/// Something that a skill throws at a place. The skill acts when it lands.
class BattleSkillBullet : public BattleProjectile
{
public:
    void Init(BattleField& field, int id, int bulletType, const Vector3& position, const Vector3& targetPosition,
              float areaScale, float rotation)
    {
        _areaScale = areaScale;
        _onTrigger = nullptr;
        Launch(field, id, bulletType, position, targetPosition, rotation);
    }

    void SetOnTrigger(Action callback) { _onTrigger = std::move(callback); }

protected:
    /// Only for show. It comes before the skill's callback.
    virtual void OnTrigger() {}

    float _areaScale = 0;  ///< The width of the landing's effect.

private:
    void Trigger() final
    {
        OnTrigger();
        Invoke(std::exchange(_onTrigger, nullptr));
    }

    Action _onTrigger;
};
}
