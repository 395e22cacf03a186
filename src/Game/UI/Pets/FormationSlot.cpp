/*
 * Draws one formation place through SetPet, which keeps the pet's id, its icon and its animated
 * figure in step, and for a null pet sets the id to 0 and clears the figure.
 */
#include "Game/UI/Pets/FormationSlot.h"

#include "Engine/Animation/SkeletonGraphic.h"
#include "Game/Data/DataManager.h"
#include "Gameconfig/logic.pb.h"

namespace Game
{
FormationSlot::FormationSlot(Transform& button, Transform& water)
    : _icon(button.Child("Itemicon").Owner()), _lock(button.Child("lock")), _water(water),
      _raft(water.Child("Bind/Slot"))
{
    SetPet(nullptr);
}

void FormationSlot::SetPet(const pb::Pet* pet)
{
    _petId = pet ? pet->id() : 0;
    _icon.Refresh(pet, false, true);
    if (pet)
        RefreshClientView(pet->type());
    else
        _avatar.Clear();
}

void FormationSlot::RefreshClientView(int petType)
{
    // One flag picks both skin and anchor, which must match: 1 gives SKIN_RECT with "Bind1", and
    // other values give SKIN_RING with "Bind2".
    const bool isRect = DataManager::Instance().GetUnitConfig(petType).isrectraft() == 1;
    for (const Transform* figure : {&_raft, &_water})
        figure->Get<SkeletonGraphic>().SetSkin(isRect ? SKIN_RECT : SKIN_RING);
    _avatar.Show(petType, _raft.Child(isRect ? "Bind1" : "Bind2"));
}
}
