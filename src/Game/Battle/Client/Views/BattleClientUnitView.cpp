/*
 * Turns battle events into changes to a unit's animator, skeleton tint and body transform. Attacks
 * and flinches raise a layer's weight before firing a trigger, and `Dispose` takes the weights,
 * tint, speed and facing back for the next user.
 */
#include "Game/Battle/Client/Views/BattleClientUnitView.h"

#include "Engine/Animation/Tween.h"

namespace Game
{
void BattleClientUnitView::SetLookDir(int flag) const
{
    Vector3 scale = GetTransform().LocalScale();
    // The absolute value comes first, so a second -1 leaves a scale of -1.5 as it is, where a
    // plain product would flip it back.
    scale.x = std::abs(scale.x) * static_cast<float>(flag);
    GetTransform().SetLocalScale(scale);
}

void BattleClientUnitView::SetAnimationSpeed(float speed) const
{
    // Or it would stand still in the middle of a flinch, all white.
    if (speed == 0)
        _contentAni->SetLayerWeight(_hurtLayer, 0);
    _contentAni->Speed = speed;
}

void BattleClientUnitView::PlayAttack() const
{
    _contentAni->SetLayerWeight(_hurtLayer, 0);
    _contentAni->SetLayerWeight(_attackLayer, 1);
    _contentAni->SetTrigger(ATTACK_HASH);
}

void BattleClientUnitView::PlayHurt() const
{
    if (_contentAni->Speed > 0)
        _contentAni->SetLayerWeight(_hurtLayer, 1);
    _contentAni->SetTrigger(HURT_HASH);
}

void BattleClientUnitView::PlayDeath() const
{
    constexpr float FADE_SECONDS = 0.5f;
    SetMove(false);
    _skeleton->Tint = Color::BLACK;
    Tween::Value(GetTransform(), 1, 0, FADE_SECONDS, [skeleton = _skeleton](float alpha) { skeleton->Tint.A = alpha; });
}

void BattleClientUnitView::Dispose()
{
    BattleClientView::Dispose();
    // A fade still running would go on writing its alpha over the white set below.
    Tween::Cancel(GetTransform());
    GetTransform().SetLocalPosition(Vector3(0));
    SetLookDir(1);
    SetMove(false);
    _skeleton->Tint = Color::WHITE;
    _contentAni->Speed = 1;
    _contentAni->SetLayerWeight(_hurtLayer, 0);
    _contentAni->SetLayerWeight(_attackLayer, 0);
}
}
