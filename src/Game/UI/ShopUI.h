#pragma once

#include "Frameworks/Velkor/Views/ListView.h"
#include "Game/UI/Screens.h"

namespace Game
{
/// The shop tab: the pet gacha, and the packs of premium currency. Opened with nothing.
class ShopUI final : public BaseUI
{
public:
    // In ShopCells.h.
    class TitleItem;
    class LotteryItem;
    class IAPItem;
    class LineItem;

    class View final : public BaseUI::View
    {
    public:
        using BaseUI::View::View;

        void Refresh();

    private:
        void OnCreate() override;

        ListView& _listView = RegisterView<ListView>(Safe().Child("List"));
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("Shop", UILayer::Normal); }
    void OnShow(const Args& /*args*/) override { GetView<View>()->Refresh(); }
};
}
