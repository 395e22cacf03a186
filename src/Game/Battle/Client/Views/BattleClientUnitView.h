#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Game/Battle/Client/Views/BattleClientView.h"
#include "Game/Components/Binds.h"

namespace Game
{
/// The animated figure of a unit. Attacks and flinches play on layers of their own, over whatever else it does.
class BattleClientUnitView : public BattleClientView
{
public:
    using BattleClientView::BattleClientView;

    /// The body, not the root.
    [[nodiscard]] Transform& GetTransform() const override { return _contentAni->GetTransform(); }
    [[nodiscard]] Transform& GetHeadTransform() const { return *_headTransform; }

    /// -1 mirrors the body, and 1 restores it.
    void SetLookDir(int flag) const;
    void LookAt(const Vector3& position) const { SetLookDir(position.x < GetTransform().Position().x ? -1 : 1); }
    void SetMove(bool move) const { _contentAni->SetBool(MOVE_HASH, move); }
    void SetAnimationSpeed(float speed) const;

    void PlayIdle() const { _contentAni->SetTrigger(IDLE_HASH); }
    virtual void PlayAttack() const;
    void PlaySkill(int index) const { _contentAni->SetTrigger(SKILL_HASH.at(index)); }
    void PlayLastingSkill() const { _contentAni->SetTrigger(LASTINGSKILL_HASH); }
    virtual void PlayHurt() const;
    /// It stops, turns black and fades away.
    void PlayDeath() const;

    /// Undoes all of the above.
    void Dispose() override;

protected:
    static constexpr AnimatorKey HURT_HASH = "hurt";

    /// Where a muzzle is, for the simulation, which knows no depth.
    [[nodiscard]] static Vector3 PositionOf(const Transform& gun) { return {Vector2(gun.Position()), 0}; }

    Ref<Animator> _contentAni = Get<ClientBind>().Content->Get<Animator>();
    Ref<SkeletonAnimation> _skeleton = _contentAni->Get<SkeletonAnimation>();

private:
    static constexpr AnimatorKey IDLE_HASH = "idle";
    static constexpr AnimatorKey ATTACK_HASH = "attack";
    static constexpr AnimatorKey MOVE_HASH = "move";
    static constexpr AnimatorKey LASTINGSKILL_HASH = "lastingskill";
    static constexpr std::array<AnimatorKey, 2> SKILL_HASH{"skill1", "skill2"};

    Ref<Transform> _headTransform = Get<ClientBind>().Head;
    int _attackLayer = _contentAni->LayerIndex("Attack");
    int _hurtLayer = _contentAni->LayerIndex("Hurt");
};

class BattleClientEnemyView final : public BattleClientUnitView
{
public:
    using BattleClientUnitView::BattleClientUnitView;
};

class BattleClientPetView final : public BattleClientUnitView
{
public:
    using BattleClientUnitView::BattleClientUnitView;

    void SetLevel(int level) const { _skeleton->SetSkin(SkinOfLevel(level)); }
    [[nodiscard]] Vector3 GetWeaponPosition() const { return PositionOf(*_gun); }

private:
    Ref<Transform> _gun = Get<HeroBind>().Gun;
};
}
