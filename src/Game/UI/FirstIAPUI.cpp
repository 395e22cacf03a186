/*
 * Fills a purchase dialog from one table row. The rewards are laid out once, on creation, while
 * each showing renews the price and the purchase listener. A finished purchase arrives through the
 * event bus, and the dialog closes when the event names this pack and the player may not buy it
 * again. Without a row, creation stops early and Refresh closes the screen.
 */
#include "Game/UI/FirstIAPUI.h"

#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Billing/BillingManager.h"
#include "Game/Data/DataManager.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Save/SaveManager.h"
#include "Game/UI/Items/ItemView.h"
#include "Game/UI/Items/PetItemView.h"

#include "Gameconfig/iap.pb.h"

namespace Game
{
void FirstIAPUI::View::OnCreate()
{
    DialogView::OnCreate();
    _bean = DataManager::Instance().GetFirstRecharge();
    // The click handlers below read _bean, so none is bound without a row.
    if (!_bean)
        return;

    ShowContents();
    UIHelper::SetOnClick(Dialog().Child("Buttonbig"), [this] { BillingManager::Instance().Buy(_bean->id(), 0); });
    UIHelper::SetOnClick(Dialog().Child("btn_close"), [this] { Close(); });
}

void FirstIAPUI::View::ShowContents()
{
    using Amount = std::pair<int, int>;
    _rewardList.SampleChildren();
    _rewardList.Bind<ItemView, Amount>("Itemicon", [](int, ItemView& cell, const Amount& item) {
        cell.Refresh(item.first, item.second, false, true);
    });
    _rewardList.Bind<PetItemView, int>("Peticon",
                                       [](int, PetItemView& cell, int type) { cell.Refresh(type, 0, false, true); });

    // The two lists run in parallel and the shorter sets the bound: three items with two counts
    // give at most two icons.
    for (int i = 0; i < std::min(_bean->item_size(), _bean->count_size()); ++i)
        if (_bean->item(i) != 0 && _bean->count(i) != 0)
            _rewardList.Add("Itemicon", Amount(_bean->item(i), _bean->count(i)));
    // A pet's count becomes repeated icons, not a number on one icon: a count of 3 adds three
    // cells.
    for (int i = 0; i < std::min(_bean->pettype_size(), _bean->petcount_size()); ++i)
        if (_bean->pettype(i) != 0)
            for (int copy = 0; copy < _bean->petcount(i); ++copy)
                _rewardList.Add("Peticon", _bean->pettype(i));
}

void FirstIAPUI::View::Refresh()
{
    if (!_bean)
        return Close();
    OnClose();  // It may be shown again while it is open.
    EventManager::Instance().Register<IAPFinishEvent>(this, &View::OnIapFinish);
    _price.SetText(BillingManager::Instance().GetProductPrice(_bean->identifier()));
}

void FirstIAPUI::View::OnClose()
{
    EventManager::Instance().Unregister<IAPFinishEvent>(this, &View::OnIapFinish);
}

void FirstIAPUI::View::OnIapFinish(const IAPFinishEvent& event)
{
    // A server may name the pack as the table does, or as the store does.
    const std::string& identifier = _bean->identifier();
    const bool isThisPack =
        event.Identifier == identifier || event.Identifier == DataManager::Instance().FixIapIdentifier(identifier);
    if (isThisPack && !Role().CanBuy(_bean->id(), _bean->buylimit()))
        Close();
}

// The view holds the event registration, so the close must be passed on to it, or it would go on
// hearing purchases.
void FirstIAPUI::OnClose()
{
    if (View* view = GetView<View>())
        view->OnClose();
}
}
