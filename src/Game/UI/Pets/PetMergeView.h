#pragma once

#include "Engine/UI/Text.h"
#include "Game/Pets/MergeSelection.h"
#include "Game/Save/SaveRole.h"
#include "Game/UI/Items/PetItemView.h"
#include "Game/UI/PetUI.h"
#include "Game/UI/Pets/MergeEffect.h"
#include "Game/UI/Pets/PetAvatar.h"

#include <deque>

namespace Game
{
/// The merge panel: shows what is picked and what it will become, and sends the merge.
class PetUI::MergeView final : public BaseBehaviour
{
public:
    MergeView(Transform& root, View& view, Transform& mergeButton, Transform& mergeAllButton);

    void Show();

    /// Forgets what is picked, and any animation.
    void Clear();

    /// Keeps what is picked, as long as all of it is still to be had.
    void OnLogin();

    void OnListItemRefresh(PetItemView& cell, const pb::Pet& pet) const;
    void OnListItemClick(const pb::Pet& pet);

private:
    void RefreshList();
    void RefreshSelection();
    void RefreshContent(int petType);
    void CheckMerge() const;

    void Merge();
    void MergeAll();
    [[nodiscard]] SaveRole::OnPets ShowResultAfter(void (MergeEffect::*play)(Action));

    View& _view;
    Transform& _mergeButton;
    Transform& _mergeAllButton;
    Transform& _empty = Child("Empty");
    Transform& _content = Child("Content");
    Transform& _com = _content.Child("com");
    Transform& _up = _content.Child("up");
    Text& _petName = _content.Child<Text>("bot/text");
    Text& _atkOld = _content.Child<Text>("bot/var2/item_bg/num1");
    Text& _atkNew = _content.Child<Text>("bot/var2/item_bg/num2");
    Text& _skillName = _content.Child<Text>("bot/skill/name");
    Text& _skillDes = _content.Child<Text>("bot/skill/desc");
    std::deque<PetItemView> _petItemViews;
    PetAvatar _comUIView;
    PetAvatar _upUIView;
    MergeEffect _effect{_content, _view.Safe().Child("bot/eff")};

    PetList _pets;  ///< In the order of the list.
    MergeSelection _selection;
};
}
