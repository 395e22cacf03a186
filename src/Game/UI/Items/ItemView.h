#pragma once

#include "Game/UI/Items/SlotCell.h"
#include "pb/item.pb.h"

namespace Game
{
/// An item and its count, on the kit's `ItemCell`. Unless it has a handler, a tap explains the item.
class ItemView final : public SlotCell
{
public:
    using OnClick = std::function<void(const pb::StItemElem&)>;

    explicit ItemView(SceneObject& sceneObject);

    /// Type 0 hides the cell. Only the first form sets what the handler is given.
    void Refresh(const pb::StItemElem& item, bool selected, bool enable);
    void Refresh(int type, int64_t count, bool selected, bool enable);

    /// Greys the cell as the last refresh asked, whatever the argument.
    void SetEnable(bool /*enable*/) { ApplyEnable(); }

    /// Until the cell is recycled.
    void SetOnClick(OnClick onClick) { _onClick = std::move(onClick); }

    void Dispose() override { _onClick = nullptr; }

private:
    void Click() const;

    Text& _numText;
    pb::StItemElem _item;
    int _itemType = 0;
    OnClick _onClick;
};

/// Opens a bubble with an item's name and description beside the cell, which has the child "click".
void ShowItemHint(const BaseCell& cell, int itemType);
}
