#pragma once

#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/Views/ItemsView.h"
#include "Frameworks/Velkor/Views/ListView.h"
#include "Game/UI/DialogView.h"
#include "Game/UI/Items/Rewards.h"

namespace Game
{
/// Shows what the player has received, and flies it to the counters as it closes. `ShowRewards` opens it.
/// Opened with {ItemList items, optional PetList pets, optional ItemList fish}; call `SetText` straight away.
class RewardsUI final : public BaseUI
{
public:
    class View final : public DialogView
    {
    public:
        /// With more entries than this, the scrolling list takes the grid's place.
        static constexpr int GRID_CAPACITY = 20;

        using DialogView::DialogView;

        void DoShowAni(Action callback) override { PlayShow(std::move(callback)); }

        void SetText(const std::string& title, const std::string& desc);
        void Show(Rewards rewards);
        void FlyRewards() { _rewards.FlyFrom(_rewardItemsView.GetTransform().Position()); }

    private:
        void OnCreate() override;

        Text& _title = Dialog().Child<Text>("top1/title");
        Text& _desc = Dialog().Child<Text>("top1/desc");
        ItemsView& _rewardItemsView = RegisterView<ItemsView>(Dialog().Child("itemlist"));
        ListView& _rewardList = RegisterView<ListView>(Dialog().Child("list"));
        Rewards _rewards;
    };

    void SetText(std::string title, std::string desc);

private:
    UIDescription GetDescription() const override
    {
        return DescribeScreen("Rewards", UILayer::Dialog, {.BlackMask = true});
    }

    void OnShow(const Args& args) override;
    void OnClose() override;

    std::string _titleText;
    std::string _descText;
};
}
