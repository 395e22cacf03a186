#pragma once

#include "Game/UI/Items/PetItemView.h"
#include "Game/UI/Pets/PetAvatar.h"

namespace Game
{
/// One place of the formation: a button with the pet's icon or a lock, and the raft that the pet rides.
class FormationSlot
{
public:
    static constexpr std::string_view SKIN_RING = "banyueMufa";
    static constexpr std::string_view SKIN_RECT = "fangxing";

    /// `water` is the ring around the raft, and holds the raft as "Bind/Slot".
    FormationSlot(Transform& button, Transform& water);

    /// Null empties the slot.
    void SetPet(const pb::Pet* pet);
    void SetLocked(bool locked) const { _lock.SetActive(locked); }

    /// 0 while it is empty.
    [[nodiscard]] int PetId() const { return _petId; }

private:
    void RefreshClientView(int petType);

    PetItemView _icon;
    Transform& _lock;
    Transform& _water;
    Transform& _raft;
    PetAvatar _avatar;
    int _petId = 0;
};
}
