/*
 * Draws an item's count and icon and routes its taps. The item form stores the message and hands
 * over to the type form, which sets the type, the count and the enabled state. A tap on a disabled
 * cell does nothing, not even a hint.
 */
#include "Game/UI/Items/ItemView.h"

#include "Engine/UI/Text.h"
#include "Game/UI/HintsUI.h"
#include "Game/UI/Items/ItemLooks.h"

namespace Game
{
ItemView::ItemView(SceneObject& sceneObject) : SlotCell(sceneObject), _numText(Child<Text>("num"))
{
    UIHelper::SetOnClick(Child("click"), [this] { Click(); });
}

void ItemView::Refresh(const pb::StItemElem& item, bool selected, bool enable)
{
    _item = item;
    Refresh(item.itemtype(), item.count(), selected, enable);
}

void ItemView::Refresh(int type, int64_t count, bool selected, bool enable)
{
    if (type == 0)
        return SetActive(false);

    _itemType = type;
    _numText.SetText(std::to_string(count));
    _enable = enable;
    // Reads `_enable`, so it must follow the line that sets it.
    ApplyEnable();
    Show(fmt::format("item_{}", type), selected);
}

void ItemView::Click() const
{
    if (!_enable)
        return;
    if (_onClick)
        Invoke(_onClick, pb::StItemElem(_item));
    else
        ShowItemHint(*this, _itemType);
}

void ShowItemHint(const BaseCell& cell, int itemType)
{
    const Transform& transform = cell.GetTransform();
    // Half the tap area's width, scaled by the cell: 120 wide at scale 0.8 gives a gap of 48.
    const float offset = cell.Child("click").GetRect().Width() / 2 * transform.LocalScale().x;
    OpenUI<HintsUI>({transform.Position(), offset, ItemName(itemType), ItemDescription(itemType)});
}
}
