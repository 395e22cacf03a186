#pragma once

#include "Engine/Animation/SkeletonAnimation.h"
#include "Game/Battle/Client/Views/BattleClientView.h"
#include "Game/Battle/Logic/BattleTypes.h"

namespace Game
{
/// A view that disposes itself when its life is over: an effect, a number or a buff's mark. Its owner steps it.
class BattleClientTimeView : public BattleClientView
{
public:
    using BattleClientView::BattleClientView;

    void Update(float deltaTime);
    [[nodiscard]] bool IsAlive() const { return _isAlive; }
    /// In seconds. A negative life lasts until the view is disposed.
    void SetLifeTime(float lifeTime) { _lifeTime = lifeTime; }

    void SetPosition(const Vector3& position) const { Root().SetPosition(position); }
    void SetScale(const Vector3& scale) const { Root().SetLocalScale(scale); }

    /// These need a template with a skeleton.
    void Play(std::string_view name) const { _skeletonAnimation->Play(name, false); }
    void SetSkin(std::string_view name) const { _skeletonAnimation->SetSkin(name); }
    void SetAnimationSpeed(float speed) const { _skeletonAnimation->TimeScale = speed; }

    void OnResume() override;
    void Dispose() override;

protected:
    virtual void OnUpdate(float /*deltaTime*/) {}

private:
    using BattleClientView::Update;

    Ref<SkeletonAnimation> _skeletonAnimation = Root().FirstInChildren<SkeletonAnimation>();
    float _time = 0;
    float _lifeTime = PERMANENT;
    bool _isAlive = true;
};
}
