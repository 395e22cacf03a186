/*
 * Shows a pet, or only a kind of pet, and keeps the shown level up to date. The pet form draws
 * through the type form and then stores a copy in `_pet`, which tells the two cases apart. With a
 * pet, taps hand it on and its level events redraw the cell; without one, taps carry null or id 0
 * and the events pass the cell by.
 */
#include "Game/UI/Items/PetItemView.h"

#include "Engine/UI/Text.h"
#include "Engine/UI/UiEffect.h"
#include "Frameworks/Velkor/Components/SpriteList.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Data/DataManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Items/ItemLooks.h"
#include "Game/UI/PetInfoUI.h"

namespace Game
{
PetItemView::PetItemView(SceneObject& sceneObject)
    : SlotCell(sceneObject), _rareList(Child<SpriteList>("rare_bg")), _borderList(Child<SpriteList>("kuang")),
      _borderEff(Child<UiEffect>("kuang")), _levelText(Child<Text>("level"))
{
    EventManager::Instance().Register<PetLevelUpEvent>(this, &PetItemView::OnPetLevelUp);
    EventManager::Instance().Register<PetLevelResetEvent>(this, &PetItemView::OnPetLevelReset);
    UIHelper::SetOnClick(Child("click"), [this] { Click(); });
}

void PetItemView::Refresh(const pb::Pet* pet, bool selected, bool enable)
{
    if (!pet)
        return Refresh(0, 0, selected, enable);
    // Clears `_pet`, so the copy is stored after it, and `pet` must not point at the cell's own
    // copy.
    Refresh(pet->type(), pet->level(), selected, enable);
    _pet = *pet;
}

void PetItemView::Refresh(int type, int level, bool selected, bool enable)
{
    _pet.reset();
    _petType = type;
    if (type == 0)
        return SetActive(false);

    const DataManager& data = DataManager::Instance();
    Show(PetIconName(type), selected);
    // `_enable` thus also holds true for a selected pet, so a tap on it works.
    SetEnable(selected || enable);
    _rareList.Use(data.GetPetRareColorIndex(type));
    _borderList.Use(data.GetPetRare(type));
    _levelText.SetActive(level > 0);
    _levelText.SetText(Localize("LV_X", level));
}

void PetItemView::SetEnable(bool enable)
{
    _enable = enable;
    ApplyEnable();
    _borderEff.Grey = enable ? 0 : 1;
}

void PetItemView::Click() const
{
    if (!_enable)
        return;

    // The handler may give this cell another pet.
    const std::optional<pb::Pet> pet = _pet;
    if (_onClick)
        return Invoke(_onClick, pet ? &*pet : nullptr);
    ShowPetInfo(_petType, pet ? pet->id() : 0);
}

void PetItemView::OnPetLevelUp(const PetLevelUpEvent& event)
{
    FollowLevel(event.PetId);
}

void PetItemView::OnPetLevelReset(const PetLevelResetEvent& event)
{
    FollowLevel(event.PetId);
}

void PetItemView::FollowLevel(int petId)
{
    // The stored copy has the old level, so the pet is fetched anew; selection and enabled state
    // carry over.
    if (_pet && _pet->id() == petId)
        Refresh(Role().GetPet(petId), IsSelected(), _enable);
}
}
