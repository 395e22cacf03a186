#pragma once

#include "Engine/Core/Math.h"
#include "Game/Common.h"
#include "Game/Save/SaveTypes.h"

namespace Velkor::UI
{
class ItemsView;
class ListView;
}

namespace Game
{
/// What the player has just received. It is shown and flown in the order pets, items, fish.
///
///     Rewards::BindCells(_list);                           // once
///     _rewards = {items, pets};  _rewards.ShowIn(_list);   // at each showing
///     _rewards.FlyFrom(_list.GetTransform().Position());   // when the screen goes
struct Rewards
{
    ItemList Items;
    PetList Pets;
    ItemList Fishes;

    /// For a view whose cell container has the kit's `RewardCells`. The rows "Item" and "Fish" then take a
    /// `pb::StItemElem`, and "Pet" a `pb::Pet`.
    static void BindCells(ItemsView& view);
    static void BindCells(ListView& view);

    [[nodiscard]] int Count() const { return static_cast<int>(Items.size() + Pets.size() + Fishes.size()); }

    /// Replaces the view's cells. A list goes back to its start.
    void ShowIn(ItemsView& view) const;
    void ShowIn(ListView& view) const;

    /// Flies each entry from a point of the screen to its counter. Nothing is left afterwards, so it flies only once.
    void FlyFrom(const Vector3& start);
};
}
