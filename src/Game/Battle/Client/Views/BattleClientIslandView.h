#pragma once

#include "Game/Battle/Client/Views/BattleClientView.h"

namespace Game
{
/// The island, with a place for the hero and one for each pet. A slot that is shown is a deck under its pet.
class BattleClientIslandView final : public BattleClientView
{
public:
    using BattleClientView::BattleClientView;

    /// The hero's place.
    [[nodiscard]] Transform& GetTransform() const override { return *_center; }
    [[nodiscard]] Vector3 GetPetPos(int index, bool /*isRect*/) const { return _slots.at(index)->Position(); }

    void SetSlotSkin(int index, bool isRect) const { _slots.at(index)->SetActive(isRect); }

    void SetPetCount(int count) const
    {
        for (int i = 0; i < std::ssize(_slots); ++i)
            _slots[i]->SetActive(i < count);
    }

private:
    Ref<Transform> _center = Child("Center");
    std::array<Ref<Transform>, 4> _slots{Child("Slot1"), Child("Slot2"), Child("Slot3"), Child("Slot4")};
};
}
