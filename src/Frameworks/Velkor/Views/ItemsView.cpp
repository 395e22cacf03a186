/*
 * Keeps a cell for each row from Add until Clear, with no regard to what is in view. Rows are only
 * appended, so a row's position is the index its refresh receives.
 */
#include "Frameworks/Velkor/Views/ItemsView.h"

namespace Velkor::UI
{
void ItemsView::Add(const std::string& name, Boxed data)
{
    BaseCell& cell = CreateItem(name);
    const int index = static_cast<int>(_cells.size());
    _cells.push_back({.Name = name, .Data = data, .Item = &cell});
    RefreshItem(name, index, cell, data);
}

void ItemsView::Clear()
{
    // The rows are taken out first, so code run by a cell's disposal meets an empty view.
    for (const CellInfo& row : std::exchange(_cells, {}))
        RecycleItem(row.Name, *row.Item);
}

SampleCell ItemsView::MeasureChild(const Transform& child) const
{
    return {child.Owner(), 0, child.LocalScale().x};
}

void ItemsView::PrepareCopy(SceneObject& copy, const SampleCell& sample) const
{
    copy.GetTransform().SetLocalScale(sample.Scale);
}

void ItemsView::OnUpdate()
{
    // A cell's update may change the rows.
    for (size_t i = 0; i < _cells.size(); ++i)
        _cells[i].Item->Update();
}
}
