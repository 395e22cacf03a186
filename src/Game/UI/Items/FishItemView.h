#pragma once

#include "Game/UI/Items/ItemView.h"

namespace Game
{
/// A fish and its count, on the kit's `FishCell`. Unless it has a handler, a tap explains the fish.
class FishItemView final : public BaseCell
{
public:
    explicit FishItemView(SceneObject& sceneObject);

    /// Type 0 hides the cell. Only the first form sets what a tap is about; a fish is never selected or greyed.
    void Refresh(const pb::StItemElem& item);
    void Refresh(int type, int64_t count, bool selected, bool enable);

    /// Until the cell is recycled.
    void SetOnClick(ItemView::OnClick onClick) { _onClick = std::move(onClick); }

    void Dispose() override { _onClick = nullptr; }

private:
    void Click() const;

    Image& _icon;
    Text& _numText;
    pb::StItemElem _item;
    ItemView::OnClick _onClick;
};
}
