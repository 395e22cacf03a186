#pragma once

#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/Views/ItemsView.h"
#include "Game/Data/Beans.h"
#include "Game/UI/DialogView.h"

namespace Game
{
struct IAPFinishEvent;

/// The first-purchase pack. It closes itself once the pack can be bought no more. Opened with nothing.
class FirstIAPUI final : public BaseUI
{
public:
    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

        void Refresh();
        void OnClose();

    private:
        void OnCreate() override;
        void ShowContents();
        void OnIapFinish(const IAPFinishEvent& event);

        ItemsView& _rewardList = RegisterView<ItemsView>(Dialog().Child("list"));
        Text& _price = Dialog().Child<Text>("Buttonbig/text");
        const FirstrechargeBean* _bean = nullptr;  ///< Null when nothing is on offer.
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("FirstIAP", UILayer::Dialog); }
    void OnShow(const Args& /*args*/) override { GetView<View>()->Refresh(); }
    void OnClose() override;
};
}
