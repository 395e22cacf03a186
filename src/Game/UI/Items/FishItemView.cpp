/*
 * Shows a fish's icon and count, and answers a tap with the handler or, without one, a hint. The
 * item form keeps the whole item for the tap and leaves the drawing to the other form.
 */
#include "Game/UI/Items/FishItemView.h"

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/UI/UIHelper.h"
#include "Game/UI/Items/ItemLooks.h"

namespace Game
{
FishItemView::FishItemView(SceneObject& sceneObject)
    : BaseCell(sceneObject), _icon(Child<Image>("icon")), _numText(Child<Text>("num"))
{
    UIHelper::SetOnClick(Child("click"), [this] { Click(); });
}

void FishItemView::Refresh(const pb::StItemElem& item)
{
    _item = item;
    Refresh(item.itemtype(), item.count(), false, false);
}

void FishItemView::Refresh(int type, int64_t count, bool /*selected*/, bool /*enable*/)
{
    SetActive(type != 0);
    if (type == 0)
        return;
    _numText.SetText(std::to_string(count));
    ShowIcon(_icon, FishIconName(type));
}

void FishItemView::Click() const
{
    // The handler gets a copy, so it may refresh this cell without changing the item in its hands.
    if (_onClick)
        Invoke(_onClick, pb::StItemElem(_item));
    else
        ShowItemHint(*this, _item.itemtype());
}
}
