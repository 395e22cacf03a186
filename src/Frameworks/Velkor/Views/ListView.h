#pragma once

#include "Frameworks/Velkor/Views/CellView.h"

namespace Engine
{
class GridLayout;
class LayoutGroup;
class LinearLayout;
class ScrollRect;
class Tween;
}

namespace Velkor::UI
{
/// A scrolling list or grid in which only the rows that overlap the viewport have a cell. It stands on a scroll view
/// whose content has a layout group and hangs from its leading edge: the top, or the left.
///
///     list.SampleChildren();
///     list.Bind<MailItem, Mail>("item", [](int index, MailItem& cell, const Mail& mail) { cell.Refresh(mail); });
///     list.Add("item", mail);
///     list.GotoTop();
///
/// Cells follow `Add` and `Clear` in the next late update, or at once in `Goto`.
class ListView final : public CellView
{
public:
    ListView(SceneObject& sceneObject, BaseUI* ui);

    /// For rows without data.
    template <std::derived_from<BaseCell> T>
    void Bind(const std::string& name, std::function<void(int index, T& cell)> refresh)
    {
        BindCell<T>(name, [this, refresh](int index, T& cell, const Boxed& data) {
            if (refresh && !data.IsNone())
                ThrowWrongData(data, "none");
            Invoke(refresh, index, cell);
        });
    }

    /// For rows whose data is exactly a `K`.
    template <std::derived_from<BaseCell> T, class K>
    void Bind(const std::string& name, RefreshWithData<T, K> refresh, std::function<void(T& cell)> recycle = {})
    {
        const auto unboxing = [this, refresh](int index, T& cell, const Boxed& data) {
            if (refresh)
                refresh(index, cell, Unbox<K>(data));
        };
        BindCell<T>(name, unboxing, std::move(recycle));
    }

    /// Adds the empty template "DeleteHolder".
    void SampleDelete();

    /// Appends a row and returns its id. Its size is its template's; or with `isDynamic` that of a cell refreshed for
    /// it; or `forceSize` when that is above 0.
    int Add(const std::string& name, Boxed data = {}, bool isDynamic = false, float forceSize = -1);

    /// Leaves the scroll position as it is.
    void Clear();

    void RefreshVisible();

    /// Null unless that row is shown, and its cell a `T`.
    template <class T>
    [[nodiscard]] T* GetVisibleView(int index) const
    {
        return index >= 0 && index < Count() ? dynamic_cast<T*>(RowAt(index).Item) : nullptr;
    }

    [[nodiscard]] int Count() const { return static_cast<int>(_orderCells.size()); }
    [[nodiscard]] int GetCellIndex(int id) const;  ///< -1 when there is no such row.
    [[nodiscard]] const CellInfo& GetCellInfo(int id) const;

    /// `align` -1 puts the row at the viewport's leading edge, 0 at its centre and 1 at its trailing edge.
    void Goto(int index, int align);
    void GotoTop() { Goto(0, -1); }
    void GotoBottom() { Goto(Count() - 1, -1); }

    /// These glide by one row, as do the viewport's children "left" and "right".
    void GotoPre() { Step(-1); }
    void GotoNext() { Step(1); }

    /// The shown row nearest to the viewport's centre; -1 when none is shown.
    [[nodiscard]] int GetCurrentIndex() const;

    /// From now on, a drag ends in a glide that brings a row to the leading edge.
    void SetStopAtItem() { _stopAtItem = true; }

    void SetOnScrollingListener(Action atEachDragStep) { _onScrollingListener = std::move(atEachDragStep); }
    void SetOnStopListener(Action afterEachGlide) { _onStopAtItemListener = std::move(afterEachGlide); }
    void SetScrollingSpeed(float unitsPerSecond) { _scrollingSpeed = unitsPerSecond; }
    void SetScrollingMinTime(float seconds) { _scrollingMinTime = seconds; }
    void SetScrollingOutBackTime(float seconds) { _scrollingOutBackTime = seconds; }

    /// How far and how long a scroll view coasts, at this frame's time step, until it has slowed to 1 unit a second.
    [[nodiscard]] static float CalculateStoppingDistance(float velocity, float decelerationRate);
    [[nodiscard]] static float CalculateStoppingTime(float velocity, float decelerationRate);

private:
    /// Shared, since the callbacks for one row may clear them all.
    using Rows = std::vector<std::shared_ptr<CellInfo>>;

    [[nodiscard]] Transform& Container() const override;
    [[nodiscard]] SampleCell MeasureChild(const Transform& child) const override;
    [[nodiscard]] float MeasureBlueprint(const SceneObject& blueprint) const override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    [[nodiscard]] const CellInfo& RowAt(int index) const { return *_orderCells[index]; }
    [[nodiscard]] RectTransform& Content() const;
    [[nodiscard]] LayoutGroup& Group() const;
    [[nodiscard]] float ViewportSize() const;
    void SetExtent(RectTransform& rect, float size) const;

    void InitLayoutComponent();
    void CalculateLayout();
    [[nodiscard]] float CalculateListLayout();
    [[nodiscard]] float CalculateGridLayout();

    /// The first and the last row to show. The range is empty when the first is the greater.
    [[nodiscard]] std::pair<int, int> GetVisibleIndex() const;
    void CalculateVisible();
    void CalculateDynamicPadding(int start, int end) const;
    void ShowRow(CellInfo& row);
    void HideRow(CellInfo& row);

    // The scroll position is the distance from the content's leading edge to the viewport's.
    [[nodiscard]] float Along(Vector2 anchored) const { return _axis == 1 ? anchored.y : -anchored.x; }
    [[nodiscard]] Vector2 Forward() const { return _axis == 1 ? Vector2(0, 1) : Vector2(-1, 0); }
    [[nodiscard]] float ScrollPosition() const;
    [[nodiscard]] float MaxScrollPosition() const { return std::max(_contentSize - ViewportSize(), 0.0f); }

    [[nodiscard]] Ref<Transform> WireArrow(std::string_view name, int step);
    void RefreshArrow() const;
    void Step(int step);
    void OnDrag(bool isDrag);
    void ProcessStopAtItem();
    [[nodiscard]] int GetNearlyIndex(float targetOffset) const;

    void GlideMove(Vector2 position, float offset, float time);
    void GlideMove(Vector2 position, float offset1, float offset2, float time1, float time2);
    Tween& GlidePhase(Vector2 position, float offset, float time) const;
    [[nodiscard]] Action BeginGlide();  ///< Gives what is to run at the glide's end.

    Ref<ScrollRect> _scrollRect;
    Ref<LinearLayout> _layoutGroup;
    Ref<GridLayout> _gridLayoutGroup;
    int _axis;  ///< 0 for a horizontal list, 1 for a vertical one.

    // The group's padding along the axis, as authored. The list rewrites it to stand for the rows that are not shown.
    float _leadingPadding = 0;
    float _trailingPadding = 0;

    int _id = 0;
    Rows _orderCells;
    Rows _visibleCells;
    float _contentSize = 0;
    bool _needLayout = false;
    bool _needUpdateVisible = false;
    bool _hasStretched = false;

    Action _onScrollingListener;
    Action _onStopAtItemListener;
    bool _isDrag = false;
    bool _isScrolling = false;
    bool _stopAtItem = false;
    float _scrollingSpeed = 1000;
    float _scrollingMinTime = 0.2f;
    float _scrollingOutBackTime = 0.1f;
    Ref<Transform> _left;
    Ref<Transform> _right;
};
}
