#pragma once

#include "Game/UI/Items/SlotCell.h"
#include "pb/pet.pb.h"

#include <optional>

namespace Velkor
{
class SpriteList;
}

namespace Game
{
struct PetLevelResetEvent;
struct PetLevelUpEvent;

/// A pet's portrait, rarity and level, on the kit's `PetCell`. Unless it has a handler, a tap opens the pet's details.
class PetItemView final : public SlotCell
{
public:
    /// Given null by a cell that shows only a kind of pet.
    using OnClick = std::function<void(const pb::Pet*)>;

    explicit PetItemView(SceneObject& sceneObject);

    /// Shows one of the player's pets, and follows its level. Null hides the cell. A selected pet is never greyed.
    void Refresh(const pb::Pet* pet, bool selected, bool enable);

    /// Shows a kind of pet. Type 0 hides the cell, and level 0 the level.
    void Refresh(int type, int level, bool selected, bool enable);

    void SetEnable(bool enable);

    /// Until the cell is recycled.
    void SetOnClick(OnClick onClick) { _onClick = std::move(onClick); }

    void Dispose() override { _onClick = nullptr; }

private:
    void Click() const;
    void OnPetLevelUp(const PetLevelUpEvent& event);
    void OnPetLevelReset(const PetLevelResetEvent& event);
    void FollowLevel(int petId);

    SpriteList& _rareList;
    SpriteList& _borderList;
    UiEffect& _borderEff;
    Text& _levelText;
    std::optional<pb::Pet> _pet;
    int _petType = 0;
    OnClick _onClick;
};
}
