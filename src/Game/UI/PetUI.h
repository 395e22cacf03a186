/*
 * Declares the pet tab, whose view owns the shared list and both panels. The panels hold a
 * reference back to the view and hand it their pets through ListPets, while the view passes cell
 * refreshes and taps on to the current panel. The screen object itself only forwards showing,
 * closing and formation changes to the view.
 */
#pragma once

#include "Frameworks/Velkor/Views/ListView.h"
#include "Game/Save/SaveTypes.h"
#include "Game/UI/Screens.h"

namespace Game
{
class PetItemView;

/// The pet tab: one list of pets, which serves the formation panel or the merge panel. Opened with nothing.
class PetUI final : public BaseUI
{
public:
    // Code counts the places from 0 to 3, while the record's positions and the scene's "item"
    // names run from 1 to 4.
    static constexpr int PET_COUNT = 4;

    class BattleView;
    class MergeView;

    class View final : public BaseUI::View
    {
    public:
        View(SceneObject& sceneObject, BaseUI* ui);
        // Defined in the source file, because the unique_ptr members can only delete the panels
        // where their types are complete.
        ~View() override;

        void OnShow();
        void OnClose();
        void OnBattlePetChange();

        /// Starts the current panel afresh, from the player record.
        void Reload() { SetModel(_isMerge); }

        /// Leaves the scroll position as it is.
        void ListPets(const PetList& pets);
        [[nodiscard]] ListView& List() const { return _listView; }

    private:
        void OnCreate() override;
        void OnLogin();
        void SetModel(bool isMerge);
        void Switch() { SetModel(!_isMerge); }
        void RefreshCell(PetItemView& cell, const pb::Pet& listed);
        void OnPetItemClick(const pb::Pet& pet);

        ListView& _listView = RegisterView<ListView>(Safe().Child("bot/com/List"));
        Transform& _guidePos = _listView.Child("GuidePos");
        Transform& _mergeBtn = Safe().Child("bot/com/Merge");
        Transform& _mergeAllBtn = Safe().Child("bot/com/AllMerge");
        Transform& _switchBtn = Safe().Child("bot/com/Switch");
        Transform& _backBtn = Safe().Child("bot/com/Back");
        Transform& _listTitle = Safe().Child("bot/com/title");
        Transform& _noPets = Safe().Child("bot/com/Empty");
        // Must stay below the buttons: members are initialised in the order of declaration, and
        // the merge panel's constructor sets click handlers on two of them.
        std::unique_ptr<BattleView> _battlePanel;
        std::unique_ptr<MergeView> _mergePanel;
        // Written by SetModel alone, so that it agrees with what is visible.
        bool _isMerge = false;
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("Pet", UILayer::Normal); }
    void OnShow(const Args& args) override;
    void OnClose() override;
    void OnBattlePetChange() { GetView<View>()->OnBattlePetChange(); }
};
}
