/*
 * Places a bullet's picture anew in each step, between its launch point and its target.
 */
#include "Game/Battle/Client/Projectiles/BattleClientBullet.h"

#include "Game/Battle/Logic/BattleField.h"

namespace Game
{
void BattleClientBullet::Init(Transform& parent, BattleField& field, int id, int bulletType,
                              const BulletAttr& bulletAttr, const Vector3& position, int targetId, float rotation)
{
    BattleBullet::Init(field, id, bulletType, bulletAttr, position, targetId, rotation);
    ShowPicture(parent);
}

void BattleClientBullet::MovePicture(Transform& picture) const
{
    // Looked up by id each time, since the target may be gone; the picture then heads for
    // `_endPosition`.
    const BattleEntity* target = _field->GetEntity(_targetId);
    picture.SetPosition(Lerp(Position(), target ? target->Position() : _endPosition, Progress()));
}
}
