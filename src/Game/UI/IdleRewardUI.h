/*
 * Declares the screen of the idle chest and the view that does its work. The screen turns the
 * opening arguments and the close into calls of Refresh and FlyRewards, while the view owns the
 * rewards between those two. The child references are bound as the view is built, so the dialog
 * must contain each path named here.
 */
#pragma once

#include "Engine/Animation/SkeletonGraphic.h"
#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/Views/ItemsView.h"
#include "Game/UI/DialogView.h"
#include "Game/UI/Items/Rewards.h"

#include <chrono>

namespace Game
{
/// What the idle chest has gathered, and how fast it fills.
/// Opened with {std::chrono::seconds since the last claim, optional ItemList items, optional PetList pets}.
class IdleRewardUI final : public BaseUI
{
public:
    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

        void DoShowAni(Action callback) override { PlayShow(std::move(callback)); }

        void Refresh(std::chrono::seconds span, Rewards rewards);
        // Empties `_rewards`, so a second call before the next Refresh flies nothing.
        void FlyRewards() { _rewards.FlyFrom(_rewardItemsView.GetTransform().Position()); }

    private:
        void OnCreate() override;

        SkeletonGraphic& _chest = Dialog().Child<SkeletonGraphic>("top/chest/figure");
        Text& _time = Dialog().Child<Text>("mid/text1");
        Text& _num = Dialog().Child<Text>("mid/Costitem/num");
        Transform& _empty = Dialog().Child("tips");
        ItemsView& _rewardItemsView = RegisterView<ItemsView>(Dialog().Child("itemlist"));
        Rewards _rewards;
    };

private:
    UIDescription GetDescription() const override
    {
        return DescribeScreen("TimeReward", UILayer::Dialog, {.BlackMask = true});
    }

    void OnShow(const Args& args) override;
    void OnClose() override;
};
}
