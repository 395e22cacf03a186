/*
 * Lets the player pick a master pet and its materials, previews the result and sends the merge.
 * Taps in the list or on a material change the selection, and RefreshSelection redraws the panel
 * from it. A successful answer starts the animation, whose end opens the rewards and reloads the
 * view, and that comes back here through Clear and Show. While the animation runs, taps on pets
 * and logins are ignored, so the picture stays as it was.
 */
#include "Game/UI/Pets/PetMergeView.h"

#include "Game/Data/DataManager.h"
#include "Game/Notices.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Items/GreyableButton.h"
#include "Gameconfig/logic.pb.h"
#include "pb/clientmsgtype.pb.h"

namespace Game
{
PetUI::MergeView::MergeView(Transform& root, View& view, Transform& mergeButton, Transform& mergeAllButton)
    : BaseBehaviour(root.Owner()), _view(view), _mergeButton(mergeButton), _mergeAllButton(mergeAllButton)
{
    for (int slot = 0; slot < MergeSelection::MATERIAL_COUNT; ++slot)
    {
        const Transform& button = _content.Child(fmt::format("item{}/Button", slot + 1));
        _petItemViews.emplace_back(button.Child("Itemicon").Owner());
        UIHelper::SetOnClick(button, [this, slot] {
            // The material belongs to the selection that the tap is about to change, so a copy is
            // passed on. An empty slot ignores the tap.
            if (const pb::Pet* material = _selection.Material(slot))
                OnListItemClick(pb::Pet(*material));
        });
    }
    UIHelper::SetOnClick(_mergeButton, [this] { Merge(); });
    UIHelper::SetOnClick(_mergeAllButton, [this] { MergeAll(); });
}

void PetUI::MergeView::Show()
{
    RefreshList();
    // The button is usable only while the record has a merge to propose.
    SetUsable(_mergeAllButton, Role().GetAutoMergeData().has_value());
}

void PetUI::MergeView::Clear()
{
    // This also drops the pending callback, so a cleared panel does not open a reward dialog
    // later.
    _effect.Stop();
    _selection = {};
    RefreshSelection();
}

void PetUI::MergeView::OnLogin()
{
    // The animation ends with a fresh panel anyway.
    if (_effect.IsPlaying())
        return;
    // A picked pet is lost when it has left the record, changed its type or joined the formation.
    const auto isLost = [this](const pb::Pet& pet) {
        const pb::Pet* current = Role().GetPet(pet.id());
        return _selection.IsPicked(pet.id()) &&
               (!current || current->type() != pet.type() || Role().IsBattlePet(pet.id()));
    };
    // This must run before Show, because _pets still holds the list from before the login, to
    // compare with the new record. A single lost pick clears the whole selection.
    if (std::ranges::any_of(_pets, isLost))
        Clear();
    Show();
}

void PetUI::MergeView::OnListItemRefresh(PetItemView& cell, const pb::Pet& pet) const
{
    cell.Refresh(&pet, _selection.IsPicked(pet.id()), !_selection.IsLocked(pet));
}

void PetUI::MergeView::OnListItemClick(const pb::Pet& pet)
{
    if (_effect.IsPlaying())
        return;
    _selection.Toggle(pet);
    RefreshSelection();
    // A pick can lock or unlock other pets, so the visible cells are redrawn and not just the
    // tapped one.
    _view.List().RefreshVisible();
}

void PetUI::MergeView::RefreshList()
{
    const DataManager& data = DataManager::Instance();
    _pets = ToList(Role().GetPets());
    // Pets in the formation cannot be used up, and a type without a merge config has nothing to
    // become.
    std::erase_if(
        _pets, [&](const pb::Pet& pet) { return Role().IsBattlePet(pet.id()) || !data.GetPetMergeConfig(pet.type()); });
    // Types run by kind, and within a kind by rarity.
    std::ranges::stable_sort(_pets, std::greater(), &pb::Pet::type);
    _view.ListPets(_pets);
}

void PetUI::MergeView::RefreshSelection()
{
    const pb::Pet* master = _selection.Master();
    _empty.SetActive(!master);
    _content.SetActive(master != nullptr);
    if (master)
    {
        RefreshContent(master->type());
    }
    else
    {
        _comUIView.Clear();
        _upUIView.Clear();
    }

    // This runs without a master too, so that icons left from an earlier selection are replaced.
    for (int slot = 0; slot < MergeSelection::MATERIAL_COUNT; ++slot)
        _petItemViews[slot].Refresh(_selection.Material(slot), false, true);
    CheckMerge();
}

void PetUI::MergeView::RefreshContent(int petType)
{
    _comUIView.Show(petType, _com.Child("avatar"));
    _upUIView.Show(petType, _up.Child("avatar"));

    const DataManager& data = DataManager::Instance();
    // The attack numbers set the current type beside this one, and the skill text describes what
    // the merge will bring.
    const int targetType = _selection.TargetType();
    _petName.SetText(Localize(fmt::format("PET_NAME_{}", data.GetPetBaseType(petType))));
    _atkOld.SetText(std::to_string(data.GetUnitConfig(petType).basephysicalatk()));
    _atkNew.SetText(std::to_string(data.GetUnitConfig(targetType).basephysicalatk()));
    _skillName.SetText(Localize("PET_COMBINE_DES_TITLE"));
    _skillDes.SetText(Localize(fmt::format("PET_COMBINE_DES_{}", targetType)));
}

void PetUI::MergeView::CheckMerge() const
{
    SetUsable(_mergeButton, _selection.IsComplete());
}

void PetUI::MergeView::Merge()
{
    // A master must be picked, since its id is read without a test.
    const int masterId = _selection.Master()->id();
    std::vector<int> materialIds;
    // The master counts as picked as well, so it is left out by its id. The materials are sent in
    // the order of the list.
    for (const pb::Pet& pet : _pets)
        if (pet.id() != masterId && _selection.IsPicked(pet.id()))
            materialIds.push_back(pet.id());
    Role().MergePet(masterId, materialIds, ShowResultAfter(&MergeEffect::PlayOne));
}

void PetUI::MergeView::MergeAll()
{
    // The proposal is fetched again at the tap, because the record may have changed since the
    // button was drawn. Without one, nothing is sent.
    if (const std::optional<pb::PET_EVOLVE> proposal = Role().GetAutoMergeData())
        Role().MergePet(*proposal, ShowResultAfter(&MergeEffect::PlayAll));
}

// Builds the answer handler for both kinds of merge; `play` chooses the animation.
SaveRole::OnPets PetUI::MergeView::ShowResultAfter(void (MergeEffect::*play)(Action))
{
    return [this, play](const std::optional<PetList>& pets) {
        // No list means that the merge failed, and the picks stay as they are.
        if (!pets)
            return;
        // Both buttons stay off during the animation. The reload at its end sets them again, one
        // through CheckMerge and the other in Show.
        SetUsable(_mergeButton, false);
        SetUsable(_mergeAllButton, false);
        (_effect.*play)([this, result = *pets] {
            ShowRewards({}, result, "MERGE_RESULT_TITLE", "MERGE_RESULT_DES");
            _view.Reload();
        });
    };
}
}
