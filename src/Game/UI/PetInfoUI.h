#pragma once

#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/Components/ColorList.h"
#include "Game/UI/DialogView.h"
#include "Game/UI/Items/PetItemView.h"

namespace Game
{
/// Opens the details that suit the pet and the player's stage. An id that the player does not own shows the kind.
void ShowPetInfo(int petType, int petId);

/// A pet's details, with the buttons that put it into the formation and take it out.
/// Opened with {int pet type, int pet id or 0 for a kind}.
class PetInfoUI : public BaseUI
{
public:
    class View : public DialogView
    {
    public:
        using DialogView::DialogView;

        virtual void Refresh(int petType, int petId);

    protected:
        /// The sub-step at which a guide points at a button of this dialog.
        static constexpr int STEP_TO_BUTTON = 3;

        void OnCreate() override;

        /// Shows the pet as the record now has it, or closes when it is gone.
        void Reload();

        int _petId = 0;

    private:
        void RefreshButtons() const;
        void RefreshSkills(int kind, int colorIndex) const;
        void PutOn();
        void ToggleFormation();

        ColorList& _bgRare = Dialog().Child<ColorList>("rare");
        PetItemView _petItemView{Dialog().Child("top/Itemicon").Owner()};
        Text& _name = Dialog().Child<Text>("top/pinzhi/name");
        ColorList& _rareTextBg = Dialog().Child<ColorList>("top/pinzhi");
        Text& _rare = Dialog().Child<Text>("top/pinzhi/text");
        Text& _atk = Dialog().Child<Text>("top/var2/item2/num");
        Text& _skillName = Dialog().Child<Text>("skill/name");
        Text& _skillDesc = Dialog().Child<Text>("skill/desc");
        Transform& _putOn = Dialog().Child("bot/btn/PutOn");
        Transform& _putOff = Dialog().Child("bot/btn/PutOff");
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("PetInfo", UILayer::Dialog); }
    void OnShow(const Args& args) override { GetView<View>()->Refresh(args.Get<int>(0), args.Get<int>(1)); }
};
}
