#pragma once

#include "Game/UI/PetUI.h"
#include "Game/UI/Pets/FormationSlot.h"

#include <deque>

namespace Game
{
/// The formation panel. A tap on a listed pet opens its details, and one on a slot takes its pet out.
class PetUI::BattleView final : public BaseBehaviour
{
public:
    BattleView(Transform& root, View& view);

    void Show();
    void OnClose();
    void OnBattlePetChange();

    void RefreshListItem(PetItemView& cell, const pb::Pet& pet) const;
    void OnListItemClick(const pb::Pet& pet) const;

private:
    void RefreshList();
    void RefreshBattlePet();
    void TakeOff(const FormationSlot& slot);

    View& _view;
    std::deque<FormationSlot> _slots;
};
}
