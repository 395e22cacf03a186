/*
 * Declares a dialog whose outer class handles opening, while its nested view owns the tabs and the
 * list.
 */
#pragma once

#include "Frameworks/Velkor/Views/ListView.h"
#include "Frameworks/Velkor/Views/TabView.h"
#include "Game/Save/SaveTypes.h"
#include "Game/UI/DialogView.h"

namespace Game
{
/// The fish and the bait that the player holds. Opened with no arguments.
class FishBagUI final : public BaseUI
{
public:
    class View final : public DialogView
    {
    public:
        using DialogView::DialogView;

        // Fills nothing itself: the list gets its entries only through the tab's change handler,
        // which OnCreate must have set.
        void Refresh() { _tab.Select("fish", true); }

    private:
        void OnCreate() override;
        void OnTabChange(const std::string& tab);
        void Show(const ItemList& items);

        // Both views are found by path as the view is built, so the layout has to keep these node
        // names.
        TabView& _tab = RegisterView<TabView>(Dialog().Child("top/tabs"));
        ListView& _list = RegisterView<ListView>(Dialog().Child("list"));
    };

private:
    UIDescription GetDescription() const override { return DescribeScreen("FishBag", UILayer::Dialog); }
    void OnShow(const Args& /*args*/) override { GetView<View>()->Refresh(); }
};
}
