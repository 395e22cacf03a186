/*
 * Flies a thrown bullet's picture straight to its end point while its size rises and falls, then
 * leaves the configured effect there.
 */
#include "Game/Battle/Client/Projectiles/BattleClientSkillBullet.h"

#include "Game/Battle/BattleUtils.h"
#include "Game/Battle/Logic/BattleField.h"

#include "Gameconfig/view.pb.h"

namespace Game
{
void BattleClientSkillBullet::Init(Transform& parent, BattleField& field, int id, int bulletType,
                                   const Vector3& startPos, const Vector3& endPos, float areaScale, float rotation)
{
    BattleSkillBullet::Init(field, id, bulletType, startPos, endPos, areaScale, rotation);
    ShowPicture(parent);
}

void BattleClientSkillBullet::MovePicture(Transform& picture) const
{
    constexpr float RISE_START = 0.2f;
    constexpr float SWELL = 0.5f;

    // Stays 0 for the first fifth of the flight. At progress 0.6 it is 0.5, so `height` is 1 and
    // the picture 1.5 times its size; at progress 1 the size is back to normal.
    const float arc = Clamp01(Progress() - RISE_START) / (1 - RISE_START);
    const float height = 1 - 2 * std::abs(arc - 0.5f);
    picture.SetPosition(Lerp(Position(), _endPosition, Progress()));
    picture.SetLocalScale(Scale() * (1 + SWELL * height));
}

void BattleClientSkillBullet::OnTrigger()
{
    const BulletviewBean& look = ViewConfig();
    // An empty name means no effect. It goes to `_endPosition`, since the bullet's own position is
    // still the launch point.
    if (!look.posteff().empty())
        _field->CreateEff(look.posteff(), _endPosition, BattleUtils::Thousandths(look.postefftime()),
                          Vector3(_areaScale));
}
}
