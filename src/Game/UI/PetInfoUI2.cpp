/*
 * Raises an owned pet's level for fish, or resets it. Each refresh copies the pet's level, the
 * highest level the bag can pay for and the fish type of the price into fields, and the button
 * handlers work from those copies. A level-up or a reset goes to the player record with a
 * callback. Only success reloads the dialog, which brings the copies up to date.
 */
#include "Game/UI/PetInfoUI2.h"

#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Data/DataManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Notices.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Guides.h"
#include "Game/UI/HintsUI.h"
#include "Game/UI/Items/GreyableButton.h"
#include "Game/UI/Items/ItemLooks.h"

namespace Game
{
void PetInfoUI2::View::OnCreate()
{
    PetInfoUI::View::OnCreate();
    UIHelper::SetOnClick(_levelUpBtn, [this] { LevelUpOnce(); });
    UIHelper::SetOnClick(_levelUpMaxBtn, [this] {
        if (CheckLevelUp())
            LevelUpTo(_maxLevel);
    });
    UIHelper::SetOnClick(_resetBtn, [this] { Reset(); });
    UIHelper::SetOnClick(_costFishBtn, [this] { ShowFishHint(); });
}

void PetInfoUI2::View::Refresh(int petType, int petId)
{
    PetInfoUI::View::Refresh(petType, petId);
    const pb::Pet* pet = Role().GetPet(petId);
    if (!pet)
        return Close();

    const ItemList bag = Role().GetFishes();
    const FishPrice price = GetLevelUpPrice(petType, pet->level());
    RefreshPrice(price, CountFish(bag, price.FishType));

    _currentLevel = pet->level();
    // With a pet at level 5 and fish enough for level 8, one button asks for 6 and the other for
    // 8. When this does not exceed the current level, CanLevelUp is false and both buttons turn
    // grey.
    _maxLevel = GetAffordableLevel(*pet, bag);
    _level.SetText(std::to_string(_currentLevel));
    _resetBtn.SetActive(_currentLevel > 1);
    SetGrey(_levelUpBtn, !CanLevelUp());
    SetGrey(_levelUpMaxBtn, !CanLevelUp());

    if (Role().GetLastingGuide() == Guide::PET_LEVEL_UP)
        ContinueGuide(Guide::PET_LEVEL_UP, STEP_TO_BUTTON, _levelUpBtn);
}

void PetInfoUI2::View::RefreshPrice(const FishPrice& price, int64_t held)
{
    _targetFishType = price.FishType;
    ShowIcon(_costFishIcon, FishIconName(price.FishType));
    // Only the held amount turns red when it falls short: 3 held against a price of 10 gives a red
    // 3 before "/10", while 12 held gives a plain "12/10".
    const std::string heldText =
        held >= price.Count ? std::to_string(held) : fmt::format("<color=red>{}</color>", held);
    _costFishText.SetText(fmt::format("{}/{}", heldText, price.Count));
}

bool PetInfoUI2::View::CheckLevelUp() const
{
    if (CanLevelUp())
        return true;
    // CanLevelUp is false both at the level cap and for lack of fish, so the cap is tested again
    // to choose the tip.
    const bool isFull = _currentLevel >= DataManager::Instance().GetPetMaxLevel();
    ShowTips(isFull ? "PET_LEVEL_UP_FULL_TIPS" : "PET_LEVEL_UP_SHORTAGE_TIPS");
    return false;
}

void PetInfoUI2::View::LevelUpOnce()
{
    if (!CheckLevelUp())
        return;
    // A guided tap ends the guide, closes the dialog and triggers the event, then carries on, so
    // the level-up is still sent.
    if (Role().GetLastingGuide() == Guide::PET_LEVEL_UP)
    {
        CloseUI<GuideUI>();
        Close();
        EventManager::Instance().Trigger(GotoFishEvent());
    }
    LevelUpTo(_currentLevel + 1);
}

void PetInfoUI2::View::LevelUpTo(int level)
{
    // The record is given the level to reach, not the number of steps.
    Role().PetLevelUp(_petId, level, [this](bool success) {
        if (success)
            Reload();
    });
}

void PetInfoUI2::View::Reset()
{
    Role().ResetPetLevel(_petId, [this](const std::optional<ItemList>& fishes) {
        if (!fishes)
            return;
        Reload();
        ShowRewards({}, {}, "PET_LEVEL_UP_RESET_GET_TITEL", "PET_LEVEL_UP_RESET_GET_DES", *fishes);
    });
}

void PetInfoUI2::View::ShowFishHint() const
{
    // 0 is the value before the first refresh has set a fish type.
    if (_targetFishType == 0)
        return;
    // Half the button's height in the dialog's scale: a height of 80 at scale 1.5 gives 60.
    const float offset = _costFishBtn.Height() / 2 * GetTransform().LocalScale().y;
    OpenUI<HintsUI>({_costFishBtn.Position(), offset, ItemName(_targetFishType), ItemDescription(_targetFishType),
                     HintsUI::Dir::Top});
}
}
