/*
 * Tracks which pets are picked for a merge and which may still be. `Toggle` first asks `IsLocked`,
 * which relies on the master's rule and on the materials already picked. The rule is looked up
 * afresh from the master's type, so the private helpers need a master.
 */
#include "Game/Pets/MergeSelection.h"

#include "Game/Data/DataManager.h"
#include "Gameconfig/pet.pb.h"

#include <algorithm>

namespace Game
{
namespace
{
int IdOf(const std::optional<pb::Pet>& pet)
{
    // 0 marks an empty slot, which lets `Toggle` find a free one by searching for 0.
    return pet ? pet->id() : 0;
}
}

void MergeSelection::Toggle(const pb::Pet& pet)
{
    // This also guards the last branch below: an unpicked pet gets there only while a slot is
    // free, so the search succeeds.
    if (IsLocked(pet))
        return;

    if (!_master)
        _master = pet;
    else if (_master->id() == pet.id())
        *this = {};
    else if (IsPicked(pet.id()))
        std::ranges::find(_materials, pet.id(), IdOf)->reset();
    else
        *std::ranges::find(_materials, 0, IdOf) = pet;
}

bool MergeSelection::IsPicked(int petId) const
{
    return IdOf(_master) == petId || std::ranges::count(_materials, petId, IdOf) > 0;
}

bool MergeSelection::IsLocked(const pb::Pet& pet) const
{
    // A pet without a merge rule cannot become master, which is why `Rule` may dereference its
    // result.
    if (!_master)
        return !DataManager::Instance().GetPetMergeConfig(pet.type());
    return !IsPicked(pet.id()) && (IsComplete() || !IsWanted(pet));
}

bool MergeSelection::IsComplete() const
{
    return std::ranges::all_of(_materials, &std::optional<pb::Pet>::has_value);
}

int MergeSelection::TargetType() const
{
    // Swaps the rarity contained in the type: type 103 of rarity 3 with target rarity 4 gives 104.
    return _master->type() - DataManager::Instance().GetPetRare(_master->type()) + Rule().targetrare();
}

bool MergeSelection::IsWanted(const pb::Pet& pet) const
{
    // A material counts for the first group that it fits, and for no other.
    std::array<bool, MATERIAL_COUNT> counted{};
    for (int group = 0; group < Rule().materialtype_size(); ++group)
    {
        int missing = Rule().materialcount(group);
        for (int slot = 0; slot < MATERIAL_COUNT; ++slot)
        {
            if (counted[slot] || !_materials[slot] || !Fits(*_materials[slot], group))
                continue;
            counted[slot] = true;
            --missing;
        }
        // If a group asks for two and one picked material fits, one is missing, and a fitting pet
        // is still wanted.
        if (missing > 0 && Fits(pet, group))
            return true;
    }
    return false;
}

bool MergeSelection::Fits(const pb::Pet& pet, int group) const
{
    const DataManager& data = DataManager::Instance();
    const bool isSameKind = data.GetPetBaseType(pet.type()) == data.GetPetBaseType(_master->type());
    // The rarity must match in either case; the kind matters only for `SAME_PET`.
    return data.GetPetRare(pet.type()) == Rule().materialrare(group) &&
           (isSameKind || Rule().materialtype(group) != Const::SAME_PET);
}

const PetcombineBean& MergeSelection::Rule() const
{
    return *DataManager::Instance().GetPetMergeConfig(_master->type());
}
}
