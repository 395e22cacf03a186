#pragma once

#include "Game/Data/Beans.h"
#include "Game/Save/SaveTypes.h"

#include <array>
#include <optional>

namespace Game
{
/// The pets picked for one merge: a master, whose rarity chooses the rule, and the materials that the rule asks for.
class MergeSelection
{
public:
    static constexpr int MATERIAL_COUNT = 2;

    /// Picks a pet as the master, or else for the first free slot; or drops one that is picked. The materials go with
    /// their master. A locked pet changes nothing.
    void Toggle(const pb::Pet& pet);

    /// Null while none is picked.
    [[nodiscard]] const pb::Pet* Master() const { return _master ? &*_master : nullptr; }
    [[nodiscard]] const pb::Pet* Material(int slot) const { return _materials[slot] ? &*_materials[slot] : nullptr; }

    [[nodiscard]] bool IsPicked(int petId) const;
    [[nodiscard]] bool IsLocked(const pb::Pet& pet) const;
    [[nodiscard]] bool IsComplete() const;

    /// The type that the master becomes. There must be a master.
    [[nodiscard]] int TargetType() const;

private:
    [[nodiscard]] bool IsWanted(const pb::Pet& pet) const;
    [[nodiscard]] bool Fits(const pb::Pet& pet, int group) const;
    [[nodiscard]] const PetcombineBean& Rule() const;

    std::optional<pb::Pet> _master;
    std::array<std::optional<pb::Pet>, MATERIAL_COUNT> _materials;
};
}
