#pragma once

#include "Game/Battle/Client/Pooled.h"
#include "Game/Battle/Client/ViewSlot.h"

namespace Game
{
/// A pooled entity that is seen through one main view. The simulation goes on without it while it loads.
template <class Self, class Base, class View>
class ClientEntity : public Pooled<Self, Base>
{
public:
    void Dispose() override
    {
        Base::Dispose();
        _view.Dispose();
    }

protected:
    /// When the view comes it is put under `parent`, placed as the entity is, and then `onShown` runs.
    void Show(Transform& parent, const BattleViewInfo& info, Action onShown = {})
    {
        _view.Load(*this, info, [this, parent = Ref(parent), onShown = std::move(onShown)] {
            Transform& root = _view->Root();
            root.SetParent(parent.Get());
            root.SetPosition(this->Position());
            root.SetRotation(this->Rotation());
            root.SetLocalScale(this->Scale());
            Invoke(onShown);
        });
    }

    /// Where a unit's figure stands: the lower on the screen, the nearer.
    [[nodiscard]] Vector3 StandingPosition() const { return {Vector2(this->Position()), this->Position().y}; }

    ViewSlot<View> _view;
};
}
