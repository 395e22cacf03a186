#pragma once

#include "Game/Battle/Client/Views/BattleClientUnitView.h"

namespace Game
{
/// The hero, with an arm that turns to aim a gun or a lightning hammer.
class BattleClientHeroView final : public BattleClientUnitView
{
public:
    using BattleClientUnitView::BattleClientUnitView;

    void SetMode(bool isLightingMode);
    void SetContentLocalPosition(const Vector3& position) const { GetTransform().SetLocalPosition(position); }
    [[nodiscard]] Vector3 GetWeaponPosition() const { return PositionOf(*_gun); }

    using BattleClientUnitView::PlayAttack;
    void PlayAttack(const Vector3& from, const Vector3& to) const;
    /// Lowers the arm after a second, unless it attacks before then.
    void PutDownGun() const;
    void PlaySpeak() const { _contentAni->SetTrigger(SPEAK_HASH); }
    void PlayHurt() const override;

    void Dispose() override;

private:
    static constexpr AnimatorKey SPEAK_HASH = "speak";

    Ref<SkeletonAnimation> _weaponAni = Get<HeroBind>().Weapon->Get<SkeletonAnimation>();
    Ref<Transform> _arm = Get<HeroBind>().Arm;
    Ref<Transform> _gun = Get<HeroBind>().Gun;
    bool _isLightingMode = false;
};
}
