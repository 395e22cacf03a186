#pragma once

#include "Frameworks/Velkor/Utils/BezierCurve.h"
#include "Game/Battle/Client/Projectiles/ClientProjectile.h"
#include "Game/Battle/Logic/Projectiles/BattleFollowBullet.h"

namespace Game
{
/// Swings out to one side, nose first. The longer its flight, the wider the swing.
class BattleClientFollowBullet final : public ClientProjectile<BattleClientFollowBullet, BattleFollowBullet>
{
public:
    void Init(Transform& parent, BattleField& field, int id, int bulletType, const BulletAttr& bulletAttr,
              const Vector3& position, int targetId, Skill_208& skill);

private:
    [[nodiscard]] BezierCurve RollPath() const;
    void MovePicture(Transform& picture) const override;

    std::optional<BezierCurve> _bezierCurve;
};
}
