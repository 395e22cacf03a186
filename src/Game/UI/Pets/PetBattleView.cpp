/*
 * Shows the player's formation in its slots above a sorted list of the owned pets. Show fills both
 * from the player record, and a formation change redraws the slots and the visible cells without
 * sorting again. Taking a pet out is a request to the record, and the slots change only after it
 * succeeds.
 */
#include "Game/UI/Pets/PetBattleView.h"

#include "Engine/Core/Ranges.h"
#include "Game/Data/DataManager.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/GuideUI.h"
#include "Game/UI/PetInfoUI.h"

namespace Game
{
PetUI::BattleView::BattleView(Transform& root, View& view) : BaseBehaviour(root.Owner()), _view(view)
{
    const Transform& rafts = Child("RaftRoot/UIRaft/Bone/Content/Slots");
    for (int i = 0; i < PET_COUNT; ++i)
    {
        Transform& button = Child(fmt::format("item{}/Button", i + 1));
        // Slot, button and raft are matched by index. The deque does not move its elements as it
        // grows at the end, so references to a slot stay valid.
        _slots.emplace_back(button, rafts.ChildAt(i));
        UIHelper::SetOnClick(button, [this, i] { TakeOff(_slots[i]); });
    }
}

void PetUI::BattleView::Show()
{
    RefreshList();
    RefreshBattlePet();
    const int unlocked = DataManager::Instance().GetUnlockPetCount(Role().GetLevel());
    // With two places unlocked, indexes 0 and 1 are open, and 2 and 3 show the lock.
    for (int i = 0; i < PET_COUNT; ++i)
        _slots[i].SetLocked(i >= unlocked);
}

void PetUI::BattleView::OnClose()
{
    // Empties the slots so that no pet figures are kept while the tab is closed; Show fills them
    // again.
    for (FormationSlot& slot : _slots)
        slot.SetPet(nullptr);
}

void PetUI::BattleView::OnBattlePetChange()
{
    RefreshBattlePet();
    // Cells mark the pets that are in the formation, so they need a redraw too. The order does not
    // depend on that mark, so the player's scroll position can stay.
    _view.List().RefreshVisible();
}

void PetUI::BattleView::RefreshListItem(PetItemView& cell, const pb::Pet& pet) const
{
    cell.Refresh(&pet, Role().IsBattlePet(pet.id()), true);
}

void PetUI::BattleView::OnListItemClick(const pb::Pet& pet) const
{
    CloseUI<GuideUI>();
    ShowPetInfo(pet.type(), pet.id());
}

void PetUI::BattleView::RefreshList()
{
    const DataManager& data = DataManager::Instance();
    PetList pets = ToList(Role().GetPets());
    // Descending by rarity, then by base type: a pair of (3, 1) comes before (2, 9). Pets with
    // equal pairs keep the record's order.
    std::ranges::stable_sort(pets, std::greater(), [&](const pb::Pet& pet) {
        return std::pair(data.GetPetRare(pet.type()), data.GetPetBaseType(pet.type()));
    });
    _view.ListPets(pets);
    _view.List().GotoTop();
}

void PetUI::BattleView::RefreshBattlePet()
{
    for (int i = 0; i < PET_COUNT; ++i)
    {
        // Positions in the record start at 1, so slot 0 looks for position 1. A position without
        // an entry, or whose pet is not in the record, empties the slot.
        const pb::BattlePet* place = FindBy(Role().GetBattlePets(), &pb::BattlePet::pos, i + 1);
        _slots[i].SetPet(place ? Role().GetPet(place->petelem().id()) : nullptr);
    }
}

void PetUI::BattleView::TakeOff(const FormationSlot& slot)
{
    if (slot.PetId() == 0)
        return;
    Role().SetBattlePet(slot.PetId(), [this](bool success) {
        if (success)
            OnBattlePetChange();
    });
}
}
