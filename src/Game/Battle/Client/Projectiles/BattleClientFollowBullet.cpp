/*
 * Sends a bullet's picture along a curve rolled at random for each launch, turned to face along
 * the path. Init has to roll the curve before the first flight step, since MovePicture relies on
 * it.
 */
#include "Game/Battle/Client/Projectiles/BattleClientFollowBullet.h"

#include "Engine/Core/Random.h"
#include "Game/Battle/BattleConfig.h"

namespace Game
{
void BattleClientFollowBullet::Init(Transform& parent, BattleField& field, int id, int bulletType,
                                    const BulletAttr& bulletAttr, const Vector3& position, int targetId,
                                    Skill_208& skill)
{
    BattleFollowBullet::Init(field, id, bulletType, bulletAttr, position, targetId, skill);
    _bezierCurve = RollPath();
    ShowPicture(parent, [this] { _view->SetActive(false); });  // Until it has been turned along its path.
}

BezierCurve BattleClientFollowBullet::RollPath() const
{
    static RandomStream random;

    const Vector3 way = _endPosition - Position();
    const float side = random.Range(0, 2) == 1 ? -1 : 1;
    // A `_timeRange` of 1 gives the plain offset, and 3 gives twice that.
    const float width = BattleConfig::Bullet::FOLLOW_BULLET_OFFSET * (_timeRange + 1) / 2;
    const Vector3 swing = glm::cross(Normalized(way), Vector3(0, 0, 1)) * side * width;
    // Both inner points swing to the same side, the later one half as far.
    return {Position(), _endPosition, Position() + way * random.Range(-0.2f, 0.4f) + swing,
            Position() + way * random.Range(0.6f, 1.0f) + swing * 0.5f};
}

void BattleClientFollowBullet::MovePicture(Transform& picture) const
{
    const Vector3 heading = _bezierCurve->GetTangent(Progress());
    // This angle has no sign, so heading.x decides the turn: straight right gives minus a quarter
    // turn.
    const float fromUp = AngleBetween(heading, {0, 1, 0});
    picture.SetPosition(_bezierCurve->GetPoint(Progress()));
    picture.SetLocalRotation(heading.x > 0 ? -fromUp : fromUp);
    picture.SetActive(true);
}
}
