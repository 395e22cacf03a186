/*
 * Aims and animates the hero's weapon arm. An attack plays the clip for the current mode and turns
 * the arm to the target; PutDownGun lowers it after a delay that a new attack cancels. SetMode
 * picks both the weapon's skin and the later attack clip.
 */
#include "Game/Battle/Client/Views/BattleClientHeroView.h"

#include "Engine/Animation/Tween.h"
#include "Game/Battle/BattleConfig.h"
#include "Game/WX/WXUtils.h"

namespace Game
{
using namespace BattleConfig::Hero;

namespace
{
constexpr float SHOT_SECONDS = 0.25f;
constexpr float LOWERED_ANGLE = -90;
constexpr float LOWER_DELAY = 1;
constexpr float LOWER_SECONDS = 0.2f;
}

void BattleClientHeroView::SetMode(bool isLightingMode)
{
    _isLightingMode = isLightingMode;
    _weaponAni->SetSkin(isLightingMode ? "chui" : "shouqiang");
}

void BattleClientHeroView::PlayAttack(const Vector3& from, const Vector3& to) const
{
    PlayAttack();
    _weaponAni->Play(_isLightingMode ? "Attack" : "Attack2", false);
    _weaponAni->Queue("Idle", true, SHOT_SECONDS);

    // The body is mirrored towards the target, so the arm only has to rise or sink from the level.
    const Vector3 direction = Normalized(to - from);
    const bool isLeft = direction.x < 0;
    // Measured from the level on the target's own side, so 45 degrees down gives -45 on the left
    // and on the right alike, before the side's offset is added.
    const float rise = AngleBetween(direction, {isLeft ? -1 : 1, 0, 0});
    const float offset = isLeft ? WEAPON_ANGLE_LEFT_OFFSET : WEAPON_ANGLE_RIGHT_OFFSET;
    Tween::Cancel(*_arm);
    Tween::Rotate(*_arm, offset + (direction.y < 0 ? -rise : rise), ARM_MOVE_TIME);
}

void BattleClientHeroView::PutDownGun() const
{
    Tween::Rotate(*_arm, LOWERED_ANGLE, LOWER_SECONDS).SetDelay(LOWER_DELAY);
}

void BattleClientHeroView::PlayHurt() const
{
    BattleClientUnitView::PlayHurt();
    WXUtils::VibrateShort();
}

void BattleClientHeroView::Dispose()
{
    BattleClientUnitView::Dispose();
    // A lowering may still be waiting out its delay. It is cancelled before the pose is reset, so
    // that the view's next use starts with a still, lowered arm.
    Tween::Cancel(*_arm);
    _arm->SetLocalRotation(LOWERED_ANGLE);
    _weaponAni->Play("Idle", true);
    SetMode(false);
}
}
