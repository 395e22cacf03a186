/*
 * Shows a price and greys the button while the player's stock is below it. SetInfo stores the item
 * and the price, and Refresh compares them with the stock, both then and at each resource event
 * until Dispose clears the subscriptions.
 */
#include "Game/UI/Items/CostButtonView.h"

#include "Engine/UI/Text.h"
#include "Engine/UI/UiEffect.h"
#include "Frameworks/Velkor/Components/SpriteList.h"
#include "Frameworks/Velkor/UI/UIHelper.h"
#include "Game/Events/SaveEvent.h"
#include "Game/Notices.h"
#include "Game/Save/SaveManager.h"

namespace Game
{
CostButtonView::CostButtonView(SceneObject& sceneObject)
    : BaseBehaviour(sceneObject), _bg(Child<SpriteList>("bg")), _icon(Child<SpriteList>("Costitem/icon")),
      _cost(Child<Text>("Costitem/num")), _text(Child<Text>("text")), _bgEff(Child<UiEffect>("bg"))
{
    UIHelper::SetOnClick(GetTransform(), [this] { Click(); });

    _events.Add<ResHPChangeEvent>(this, &CostButtonView::Refresh);
    _events.Add<ResGoldChangeEvent>(this, &CostButtonView::Refresh);
    _events.Add<ResCoinChangeEvent>(this, &CostButtonView::Refresh);
}

void CostButtonView::SetInfo(int itemType, int cost, const std::string& text)
{
    // This relies on no other item number lying between ITEM_SKARVEL_COIN and ITEM_HP. It comes
    // first so that a refused item leaves the button as it was.
    if (itemType < ITEM_SKARVEL_COIN || itemType > ITEM_HP)
        throw Error("not support res");

    _itemType = itemType;
    _value = cost;
    _icon.Use(ResourceNumber(itemType));
    _cost.SetText(std::to_string(cost));
    _text.SetText(text);
    Refresh();
}

void CostButtonView::Refresh()
{
    _bgEff.Grey = CanPay() ? 0 : 1;
}

void CostButtonView::SetBg(int index)
{
    _bg.Use(index);
}

void CostButtonView::Dispose()
{
    _events.Clear();
    _onClick = nullptr;
}

bool CostButtonView::CanPay() const
{
    return Role().GetRes(_itemType) >= _value;
}

void CostButtonView::Click() const
{
    // Asked again at the tap, not read from the grey. A stock equal to the price is enough: 50
    // pays for 50.
    if (CanPay())
        return Invoke(_onClick);
    ShowNotEnough(_itemType);
}
}
