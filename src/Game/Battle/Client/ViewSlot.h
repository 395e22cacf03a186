#pragma once

#include "Game/Battle/Client/Views/BattleViewManager.h"
#include "Game/Battle/Logic/BattleEntity.h"

namespace Game
{
/// Loads a view for `owner`. One that comes when the owner has died, or serves as another entity, goes straight back
/// to the cache. So `onArrive` may capture the owner.
template <class View>
void LoadViewFor(BattleEntity& owner, const BattleViewInfo& info, std::function<void(View&)> onArrive)
{
    // The id alone would not do: ids start afresh in each battle.
    const auto check = [life = PoolRef(owner), onArrive = std::move(onArrive)](int id, View& view) {
        if (const auto entity = life.Lock(); entity && entity->IsAlive() && entity->ID() == id)
            onArrive(view);
        else
            view.Dispose();
    };
    BattleViewManager::Instance().LoadView<View>(info, owner.ID(), check);
}

/// An entity's hold on one of its views. It is empty until the view has come, and again once that is disposed.
template <class View>
class ViewSlot
{
public:
    /// `owner` is the entity that this slot is a member of.
    void Load(BattleEntity& owner, const BattleViewInfo& info, Action onArrive)
    {
        LoadViewFor<View>(owner, info, [this, onArrive = std::move(onArrive)](View& view) {
            _view = &view;
            onArrive();
        });
    }

    void Keep(View& view) { _view = &view; }

    void Dispose()
    {
        if (View* view = std::exchange(_view, nullptr))
            view->Dispose();
    }

    [[nodiscard]] View* Get() const { return _view; }
    View* operator->() const { return _view; }
    explicit operator bool() const { return _view != nullptr; }

private:
    View* _view = nullptr;
};
}
