/*
 * Shows a kind of pet or one that the player owns, and moves an owned one into or out of the
 * battle formation. ShowPetInfo picks the dialog. Refresh stores the pet's id, with 0 for a kind
 * that is not owned, and fills in buttons, attack and skills. Both buttons end in ToggleFormation,
 * which closes the dialog when the role answers, and Reload runs Refresh again after a login.
 */
#include "Game/UI/PetInfoUI.h"

#include "Frameworks/Velkor/Components/SpriteList.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Data/DataManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Guides.h"
#include "Game/UI/Items/GreyableButton.h"
#include "Game/UI/PetInfoUI2.h"
#include "Gameconfig/logic.pb.h"

namespace Game
{
namespace
{
constexpr int LAST_STAGE_WITHOUT_LEVELS = 2;
constexpr int PASSIVE_COUNT = 4;
}

void ShowPetInfo(int petType, int petId)
{
    // An id that the role does not have is passed on as 0, which hides both buttons. For an owned
    // pet, levels 1 and 2 open this dialog and level 3 onwards PetInfoUI2.
    if (!Role().GetPet(petId))
        OpenUI<PetInfoUI>({petType, 0});
    else if (Role().GetLevel() > LAST_STAGE_WITHOUT_LEVELS)
        OpenUI<PetInfoUI2>({petType, petId});
    else
        OpenUI<PetInfoUI>({petType, petId});
}

void PetInfoUI::View::OnCreate()
{
    DialogView::OnCreate();
    UIHelper::SetOnClick(Dialog().Child("top/btn_close"), [this] { Close(); });
    UIHelper::SetOnClick(_putOn, [this] { PutOn(); });
    UIHelper::SetOnClick(_putOff, [this] { ToggleFormation(); });
    EventManager::Instance().Register<LoginEvent>(this, &View::Reload);
}

void PetInfoUI::View::Reload()
{
    // The guide closes the dialog before the answer comes, and must not be led back into it.
    if (_petId == 0 || !Ui()->IsVisible())
        return;
    // The pet is looked up again by id, as the login may have brought other data: its type is read
    // afresh, and a pet that is gone closes the dialog.
    if (const pb::Pet* pet = Role().GetPet(_petId))
        Refresh(pet->type(), _petId);
    else
        Close();
}

void PetInfoUI::View::Refresh(int petType, int petId)
{
    const DataManager& data = DataManager::Instance();
    const int kind = data.GetPetBaseType(petType);
    const int colorIndex = data.GetPetRareColorIndex(petType);
    const pb::Pet* pet = Role().GetPet(petId);
    // Must be set before RefreshButtons, which reads it.
    _petId = petId;

    RefreshButtons();
    if (pet)
        _petItemView.Refresh(pet, false, true);
    else
        _petItemView.Refresh(petType, 0, false, true);
    _name.SetText(Localize(fmt::format("PET_NAME_{}", kind)));
    _bgRare.Use(colorIndex);
    _rareTextBg.Use(colorIndex);
    _rare.SetText(Localize(fmt::format("PET_RARE_{}", data.GetPetRare(petType))));
    // A kind that is not owned shows its base attack alone; an owned pet with a base of 100 and a
    // level bonus of 20 shows 120.
    const int levelAtk = pet ? data.GetPetLevelAtk(pet->level()) : 0;
    _atk.SetText(std::to_string(data.GetUnitConfig(petType).basephysicalatk() + levelAtk));
    RefreshSkills(kind, colorIndex);

    // Comes after RefreshButtons, which has settled by now whether _putOn is shown.
    if (Role().GetLastingGuide() == Guide::FIRST_PET)
        ContinueGuide(Guide::FIRST_PET, STEP_TO_BUTTON, _putOn);
}

void PetInfoUI::View::RefreshButtons() const
{
    // With id 0 both buttons are hidden; with any other exactly one of them shows.
    const bool isOn = _petId != 0 && Role().IsBattlePet(_petId);
    _putOff.SetActive(isOn);
    _putOn.SetActive(_petId != 0 && !isOn);
    SetGrey(_putOn, !Role().CanSetBattlePet());
}

void PetInfoUI::View::RefreshSkills(int kind, int colorIndex) const
{
    _skillName.SetText(Localize(fmt::format("PET_SKILL_NAME_{}", kind)));
    _skillDesc.SetText(Localize(fmt::format("PET_DES_{}_0", kind)));

    // The first three colours have one line, and each later one adds another.
    const int unlockedCount = std::max(colorIndex - 2, 1);
    // Colour index 4 gives max(4 - 2, 1) = 2, so the lines with i = 0 and 1 are unlocked and the
    // other two locked.
    for (int i = 0; i < PASSIVE_COUNT; ++i)
    {
        const bool unlocked = i < unlockedCount;
        const Transform& line = Dialog().Child(fmt::format("skill/item{}", i + 1));
        // Each line has a pair of sprites, the unlocked one first: i = 1 uses 3 when unlocked and
        // 4 when locked.
        line.Child<SpriteList>("icon").Use(2 * i + (unlocked ? 1 : 2));
        line.Child<ColorList>("desc").Use(unlocked ? 2 : 1);
        line.Child<Text>("desc").SetText(Localize(fmt::format("PET_DES_{}_{}", kind, i + 1)));
    }
}

void PetInfoUI::View::PutOn()
{
    // The guide goes away on any tap, even when the pet cannot be put on.
    CloseUI<GuideUI>();
    if (Role().CanSetBattlePet())
        ToggleFormation();
}

void PetInfoUI::View::ToggleFormation()
{
    // Only a success is announced, and before Close; the dialog closes on a failure too. MainUI
    // answers the event with its next guide.
    Role().SetBattlePet(_petId, [this](bool success) {
        if (success)
            EventManager::Instance().Trigger(BattlePetChangeEvent());
        Close();
    });
}
}
