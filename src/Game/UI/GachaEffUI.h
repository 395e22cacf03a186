#pragma once

#include "Engine/Animation/SkeletonGraphic.h"
#include "Game/Save/SaveTypes.h"
#include "Game/UI/Screens.h"

namespace Game
{
/// The chest bursts open in the colour of the best pet drawn, and the reward dialog follows. Opened with {PetList}.
class GachaEffUI final : public BaseUI
{
public:
    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        void Refresh(const PetList& pets);

    private:
        void ShowResult(const PetList& pets) const;

        SkeletonGraphic& _chest = Child<SkeletonGraphic>("chest");
        std::array<SkeletonGraphic*, 3> _effs = {&Child<SkeletonGraphic>("green"), &Child<SkeletonGraphic>("blue"),
                                                 &Child<SkeletonGraphic>("purple")};
    };

private:
    UIDescription GetDescription() const override
    {
        return DescribeScreen("GachaEff", UILayer::Layout1, {.IsFull = true});
    }

    void OnShow(const Args& args) override { GetView<View>()->Refresh(args.Get<PetList>(0)); }
};
}
