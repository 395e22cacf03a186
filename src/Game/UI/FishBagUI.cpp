/*
 * Shows the player's fish or bait in one shared list. The name of the chosen tab passes through
 * OnTabChange, which picks the stock from the save record, to Show, which replaces the contents.
 */
#include "Game/UI/FishBagUI.h"

#include "Game/Save/SaveManager.h"
#include "Game/UI/Items/ItemView.h"

namespace Game
{
void FishBagUI::View::OnCreate()
{
    _tab.SetOnChange([this](const std::string& tab) { OnTabChange(tab); });
    _list.SampleChildren();
    _list.Bind<ItemView, pb::StItemElem>("Itemicon", [](int, ItemView& cell, const pb::StItemElem& item) {
        cell.Refresh(item, /*selected=*/false, /*enable=*/true);
    });
    UIHelper::SetOnClick(Dialog().Child("top/btn_close"), [this] { Close(); });
}

void FishBagUI::View::OnTabChange(const std::string& tab)
{
    if (tab == "fish")
        Show(Role().GetFishes());
    else if (tab == "bait")
        Show(Role().GetFishBaits());
}

void FishBagUI::View::Show(const ItemList& items)
{
    // Both tabs share this list, so the other tab's entries must go first.
    _list.Clear();
    for (const pb::StItemElem& item : items)
        _list.Add("Itemicon", item);
    _list.GotoTop();
}
}
