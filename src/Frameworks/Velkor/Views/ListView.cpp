/*
 * Lays out rows as plain records and gives cells only to those in view. Add and Clear just change
 * the records and raise flags; the late update then computes offsets and content size, picks the
 * visible range, and swaps cells. The layout group places the shown cells, and its padding is
 * rewritten to fill the room of the rows without one. Callbacks may change the list in the middle
 * of this, so rows are shared and loops work on copies or check again.
 */
#include "Frameworks/Velkor/Views/ListView.h"

#include "Engine/UI/GridLayout.h"
#include "Engine/UI/LinearLayout.h"
#include "Engine/UI/ScrollRect.h"
#include "Frameworks/Velkor/Views/DragListener.h"

namespace Velkor::UI
{
namespace
{
// Row offsets grow with the index from the leading edge, so a grid that fills from the far end is
// refused. A fixed count must be the number of cells across the scroll axis, since the layout uses
// it as the cells per line.
void CheckGrid(const GridLayout& grid, bool isVertical)
{
    const GridCorner backwards = isVertical ? GridCorner::LowerLeft : GridCorner::UpperRight;
    if (grid.StartCorner == backwards || grid.StartCorner == GridCorner::LowerRight)
        throw Error("Not support startCorner");
    if (isVertical && grid.Constraint == GridConstraint::FixedRowCount)
        throw Error("Vertical list can not use FixedRowCount");
    if (!isVertical && grid.Constraint == GridConstraint::FixedColumnCount)
        throw Error("Horizontal list can not use FixedColumnCount");
}
}

ListView::ListView(SceneObject& sceneObject, BaseUI* ui)
    : CellView(sceneObject, ui), _scrollRect(Get<ScrollRect>()), _axis(_scrollRect->Vertical ? 1 : 0)
{
    // Exactly one axis scrolls, the one that _axis was set from.
    _scrollRect->Horizontal = !_scrollRect->Vertical;
    InitLayoutComponent();
    _left = WireArrow("left", -1);
    _right = WireArrow("right", 1);

    // Only a flag is raised, so several scroll events in one frame cost a single pass in the late
    // update.
    _scrollRect->OnValueChanged.Add([self = Ref(*this)] {
        if (self)
            self->_needUpdateVisible = true;
    });
    sceneObject.GetOrAdd<DragListener>().SetOnDrag([self = Ref(*this)](bool isDrag) {
        if (self)
            self->OnDrag(isDrag);
    });
}

void ListView::InitLayoutComponent()
{
    _layoutGroup = Content().TryGet<LinearLayout>();
    if (!_layoutGroup)
    {
        _gridLayoutGroup = Content().TryGet<GridLayout>();
        if (!_gridLayoutGroup)
            throw Error("Failed to find layout group component!");
        CheckGrid(*_gridLayoutGroup, _axis == 1);
        // Lines must fill across the scroll axis, since CalculateGridLayout puts row i on line i /
        // perLine.
        _gridLayoutGroup->StartAxis = _axis == 1 ? GridAxis::Horizontal : GridAxis::Vertical;
    }
    // The authored padding has to be read here, before CalculateDynamicPadding overwrites it.
    _leadingPadding = Group().Padding.Leading(_axis);
    _trailingPadding = Group().Padding.Total(_axis) - _leadingPadding;
}

Transform& ListView::Container() const
{
    return Content();
}

RectTransform& ListView::Content() const
{
    return _scrollRect->Content();
}

LayoutGroup& ListView::Group() const
{
    return _layoutGroup ? static_cast<LayoutGroup&>(*_layoutGroup) : *_gridLayoutGroup;
}

float ListView::ViewportSize() const
{
    return _scrollRect->Viewport().Size()[_axis];
}

void ListView::SetExtent(RectTransform& rect, float size) const
{
    _axis == 1 ? rect.SetHeight(size) : rect.SetWidth(size);
}

SampleCell ListView::MeasureChild(const Transform& child) const
{
    const float scale = child.LocalScale()[_axis];
    // The size counts as scaled: a child 100 long with scale 0.5 takes 50.
    return {child.Owner(), MeasureBlueprint(child.Owner()) * scale, scale};
}

float ListView::MeasureBlueprint(const SceneObject& blueprint) const
{
    return blueprint.Get<RectTransform>().Size()[_axis];
}

void ListView::SampleDelete()
{
    const std::string name = "DeleteHolder";
    if (Content().ChildNamed(name))
        return;
    SceneObject& holder = SceneObject::CreateRect(name, &Content());
    holder.SetActive(false);
    holder.GetTransform().SetAsFirstSibling();
    // The sample's size is 0, so in a linear list such a row takes no room unless Add measures or
    // forces one.
    AddSample(name, {holder});
}

int ListView::Add(const std::string& name, Boxed data, bool isDynamic, float forceSize)
{
    const int id = _id++;
    float size = GetSample(name).Size;
    if (isDynamic)
    {
        // The row is measured on a real cell, refreshed with the index the row is about to get.
        // The cell is parked again at once, ready for whichever row of that name is shown next.
        BaseCell& cell = CreateItem(name);
        RefreshItem(name, Count(), cell, data);
        size = cell.GetRect().Size()[_axis];
        RecycleItem(name, cell);
    }
    else if (forceSize > 0)
        size = forceSize;
    else if (_gridLayoutGroup)
        size = _gridLayoutGroup->CellSize[_axis];

    _orderCells.push_back(std::make_shared<CellInfo>(
        CellInfo{.Id = id, .Name = name, .Data = std::move(data), .Size = size, .ForceSize = forceSize}));
    _needLayout = _needUpdateVisible = true;
    return id;
}

void ListView::Clear()
{
    if (_orderCells.empty())
        return;
    for (const auto& row : std::exchange(_visibleCells, {}))
        HideRow(*row);
    // Ids start over, so an id kept from before the call may match a new row.
    _id = 0;
    _orderCells.clear();
    _needLayout = _needUpdateVisible = true;
}

void ListView::RefreshVisible()
{
    // Walks a copy, since a refresh may clear the list. A row hidden meanwhile has lost its Item
    // and is skipped.
    for (const auto& row : Rows(_visibleCells))
        if (row->Item)
            RefreshItem(row->Name, GetCellIndex(row->Id), *row->Item, row->Data);
}

int ListView::GetCellIndex(int id) const
{
    // Ids ascend along the rows, which lets a binary search find one.
    const auto found = std::ranges::lower_bound(_orderCells, id, {}, &CellInfo::Id);
    return found != _orderCells.end() && (*found)->Id == id ? static_cast<int>(found - _orderCells.begin()) : -1;
}

const CellInfo& ListView::GetCellInfo(int id) const
{
    const int index = GetCellIndex(id);
    if (index < 0)
        throw Error("{} has no row {}", GetSceneObject().Path(), id);
    return RowAt(index);
}

void ListView::OnUpdate()
{
    // A cell's update may change the rows.
    for (size_t i = 0; i < _visibleCells.size(); ++i)
        if (BaseCell* cell = _visibleCells[i]->Item)
            cell->Update();
}

void ListView::OnLateUpdate()
{
    // Layout comes first because the visible range depends on its offsets. Each flag is lowered
    // before its work, so a request raised by a callback in the middle is kept for the next late
    // update.
    if (std::exchange(_needLayout, false))
        CalculateLayout();
    if (std::exchange(_needUpdateVisible, false))
    {
        CalculateVisible();
        RefreshArrow();
    }
}

void ListView::CalculateLayout()
{
    const float rows = _gridLayoutGroup ? CalculateGridLayout() : CalculateListLayout();
    // An empty grid reports minus one spacing, which could otherwise make the size negative.
    _contentSize = std::max(_leadingPadding + rows + _trailingPadding, 0.0f);
    SetExtent(Content(), _contentSize);
}

// Spacing goes between rows only. With leading padding 10, spacing 5 and three rows of 50, the
// offsets are 10, 65 and 120, and the length is 160.
float ListView::CalculateListLayout()
{
    float length = 0;
    for (const auto& row : _orderCells)
    {
        if (row != _orderCells.front())
            length += _layoutGroup->Spacing;
        row->Offset = _leadingPadding + length;
        length += row->Size;
    }
    return length;
}

float ListView::CalculateGridLayout()
{
    const GridLayout& grid = *_gridLayoutGroup;
    const Vector2 pitch = grid.CellSize + grid.Spacing;
    const int across = 1 - _axis;

    int perLine = grid.ConstraintCount;
    if (grid.Constraint == GridConstraint::Flexible)
    {
        // One spacing is added because the last cell of a line has none after it. A width of 320
        // with padding 20 in total, cells of 90 and spacing 15 gives 315 / 105 = 3 cells.
        const float room = Content().Size()[across] - grid.Padding.Total(across) + grid.Spacing[across];
        perLine = pitch[across] > 0 ? static_cast<int>(room / pitch[across]) : Count();
    }
    // Keeps the divisions below valid when not even one cell fits.
    perLine = std::max(perLine, 1);

    for (int i = 0; i < Count(); ++i)
        _orderCells[i]->Offset = _leadingPadding + static_cast<float>(i / perLine) * pitch[_axis];
    // Rounds up, so 7 rows at 3 per line make 3 lines.
    const int lines = (Count() + perLine - 1) / perLine;
    return static_cast<float>(lines) * pitch[_axis] - grid.Spacing[_axis];
}

std::pair<int, int> ListView::GetVisibleIndex() const
{
    const float pivot = Content().Pivot()[_axis];
    // The position is corrected for where the content's pivot lies: nothing for a pivot on the
    // leading edge, but a vertical content 400 high with its pivot at 0.5 has 200 taken off.
    const float from = ScrollPosition() + (_axis == 1 ? pivot - 1 : pivot) * Content().Size()[_axis];
    const float to = from + ViewportSize();

    // Both searches need offsets and row ends that never decrease. Rows that merely touch an edge
    // are left out: with rows of 50 from offset 0 and a view from 50 to 150, the result is 1 and
    // 2. An empty list gives 0 and -1.
    const auto first =
        std::ranges::partition_point(_orderCells, [from](const auto& row) { return row->Offset + row->Size <= from; });
    const auto beyond = std::ranges::partition_point(_orderCells, [to](const auto& row) { return row->Offset < to; });
    return {first - _orderCells.begin(), beyond - _orderCells.begin() - 1};
}

void ListView::CalculateVisible()
{
    const auto [start, end] = GetVisibleIndex();
    const Rows shown = start <= end ? Rows(_orderCells.begin() + start, _orderCells.begin() + end + 1) : Rows();
    if (!shown.empty())
        CalculateDynamicPadding(start, end);

    // Leaving rows are hidden before new ones are shown, so their parked cells can be reused at
    // once.
    for (const auto& row : std::exchange(_visibleCells, shown))
        if (std::ranges::find(shown, row) == shown.end())
            HideRow(*row);

    for (const auto& row : shown)
    {
        // A callback has cleared or scrolled the list.
        if (_visibleCells != shown)
            return;
        if (!row->Item)
            ShowRow(*row);
        // The refresh may have hidden the row again, hence the second check. Moving each cell to
        // the end in turn puts the cells in row order for the layout group.
        if (row->Item)
            row->Item->GetTransform().SetAsLastSibling();
    }
}

// Padding takes the room of the rows before and after. With a content of 1000, a first row at 300
// and a last one from 500 to 550, it becomes 300 and 450. Fractions are cut off.
void ListView::CalculateDynamicPadding(int start, int end) const
{
    Padding& padding = Group().Padding;
    (_axis == 1 ? padding.Top : padding.Left) = static_cast<int>(RowAt(start).Offset);
    (_axis == 1 ? padding.Bottom : padding.Right) =
        static_cast<int>(_contentSize - RowAt(end).Offset - RowAt(end).Size);
}

void ListView::ShowRow(CellInfo& row)
{
    BaseCell& cell = CreateItem(row.Name);
    // Set before the refresh, so that a callback that clears the list finds this cell and recycles
    // it.
    row.Item = &cell;

    // The cell may have been stretched for the row that it served before.
    if (row.ForceSize > 0)
        SetExtent(cell.GetRect(), row.ForceSize);
    else if (_hasStretched)
        SetExtent(cell.GetRect(), MeasureBlueprint(*GetSample(row.Name).Blueprint));
    // Stays set for good, since a stretched cell may be parked for long before a row without a
    // forced size gets it.
    _hasStretched |= row.ForceSize > 0;

    cell.GetSceneObject().Name = fmt::format("[{}]{}", row.Id + 1, row.Name);
    RefreshItem(row.Name, GetCellIndex(row.Id), cell, row.Data);
}

void ListView::HideRow(CellInfo& row)
{
    // The pointer is cleared first, so a callback that comes back to this row cannot recycle the
    // cell twice.
    if (BaseCell* cell = std::exchange(row.Item, nullptr))
        RecycleItem(row.Name, *cell);
}
}
