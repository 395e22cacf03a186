/*
 * Moves the list's content: at once in Goto, or by tweens for the arrows and for the stop after a
 * drag. Positions are distances along the scroll axis, which Along and Forward convert from and to
 * anchored coordinates, whose sign is reversed for horizontal lists. A glide begins by cancelling
 * the one before, and its end raises the visibility flag so that the next late update corrects
 * cells and arrows.
 */
#include "Frameworks/Velkor/Views/ListView.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/ScrollRect.h"

#include <ranges>

namespace Velkor::UI
{
namespace
{
/// A speed that keeps a fixed share of itself from frame to frame, until it is 1 or less.
struct Coasting
{
    // The rate is the share of speed kept per second, so a frame keeps rate to the power of its
    // time step. With rate 0.25 and a step of 0.5 the share is 0.5, and a speed of 10 needs 4
    // frames: 5, 2.5, 1.25, 0.625.
    Coasting(float speed, float decelerationRate) : Kept(std::pow(static_cast<double>(decelerationRate), Step))
    {
        // Where nothing slows it down, there is no end to predict.
        if (speed > 1 && Kept < 1)
            Frames = std::max(std::ceil(-std::log(speed) / std::log(Kept)), 1.0);
    }

    // Must stay declared before Kept, whose initializer reads it.
    double Step = Time::DeltaTime();
    double Kept;
    double Frames = 0;
};
}

float ListView::CalculateStoppingDistance(float velocity, float decelerationRate)
{
    const Coasting coasting(std::abs(velocity), decelerationRate);
    if (coasting.Frames == 0)
        return 0;
    // The sum of the speeds over the frames, as a geometric series. For speed 10, share 0.5, step
    // 0.5 and 4 frames: 10 * 0.5 * 1.875 = 9.375. The sign comes from the velocity.
    const double share = (1 - std::pow(coasting.Kept, coasting.Frames)) / (1 - coasting.Kept);
    return static_cast<float>(velocity * coasting.Step * share);
}

float ListView::CalculateStoppingTime(float velocity, float decelerationRate)
{
    const Coasting coasting(velocity, decelerationRate);
    return static_cast<float>(coasting.Frames * coasting.Step);
}

float ListView::ScrollPosition() const
{
    return Along(Content().AnchoredPosition());
}

void ListView::Goto(int index, int align)
{
    if (_orderCells.empty())
        return;
    // Rows added since the last late update have no offset yet.
    if (_needLayout)
        CalculateLayout();
    _scrollRect->StopMovement();

    const CellInfo& row = RowAt(std::clamp(index, 0, Count() - 1));
    // The spare room is split by the alignment. A row of 100 at offset 500 in a viewport of 300
    // gives 500, 400 or 300 for -1, 0 and 1.
    const float wanted = row.Offset - static_cast<float>(align + 1) * (ViewportSize() - row.Size) / 2;
    Vector2 position = Content().AnchoredPosition();
    position[_axis] = Forward()[_axis] * std::clamp(wanted, 0.0f, MaxScrollPosition());
    Content().SetAnchoredPosition(position);
    CalculateVisible();
}

int ListView::GetCurrentIndex() const
{
    const float centre = ScrollPosition() + ViewportSize() / 2;
    const auto nearest = std::ranges::min_element(
        _visibleCells, {}, [centre](const auto& row) { return std::abs(row->Offset + row->Size / 2 - centre); });
    return nearest == _visibleCells.end() ? -1 : GetCellIndex((*nearest)->Id);
}

Ref<Transform> ListView::WireArrow(std::string_view name, int step)
{
    Transform* arrow = _scrollRect->Viewport().ChildNamed(name);
    if (Button* button = arrow ? arrow->TryGet<Button>() : nullptr)
        button->OnClick.Add([self = Ref(*this), step] {
            if (self)
                self->Step(step);
        });
    // Null when there is no such child. A child without a button is still shown and hidden by
    // RefreshArrow.
    return arrow;
}

void ListView::RefreshArrow() const
{
    // The arrows hold still during a drag or a glide; the end of either requests another pass.
    if (_isDrag || _isScrolling)
        return;
    if (_left)
        _left->SetActive(ScrollPosition() > 0);
    if (_right)
        _right->SetActive(ScrollPosition() < MaxScrollPosition());
}

void ListView::Step(int step)
{
    const int current = GetCurrentIndex();
    const int next = current + step;
    if (current < 0 || next < 0 || next >= Count())
        return;
    const float distance = (RowAt(current).Size + RowAt(next).Size) / 2;
    // Starts from the current row's offset, not from wherever the content happens to stand.
    GlideMove(Forward() * RowAt(current).Offset, static_cast<float>(step) * distance, _scrollingMinTime);
}

void ListView::OnDrag(bool isDrag)
{
    if (_orderCells.empty())
        return;
    _isDrag = isDrag;
    if (isDrag)
        return Invoke(_onScrollingListener);

    // The arrows have kept their state through the drag, and the content may not move again.
    _needUpdateVisible = true;
    ProcessStopAtItem();
}

void ListView::ProcessStopAtItem()
{
    if (!_stopAtItem)
        return;
    // The velocity has to be read before the movement is stopped.
    const float coasting = CalculateStoppingDistance(Along(_scrollRect->Velocity), _scrollRect->DecelerationRate);
    _scrollRect->StopMovement();

    const float viewport = ViewportSize();
    // Picks the row that would lie at the viewport's centre once the coasting ended; the glide
    // then takes that row's offset to the leading edge.
    const int index = GetNearlyIndex(ScrollPosition() + coasting + viewport / 2);
    const float move = RowAt(index).Offset - ScrollPosition();
    const bool overshoots = std::abs(move) > viewport && index != 0 && index != Count() - 1;
    // A long move to an inner row runs a tenth of the viewport too far and then comes back. With a
    // viewport of 500 and a move of 800, it goes 850 and returns 50; at speed 1000 the first part
    // takes 0.35 seconds.
    const float overshoot = overshoots ? std::copysign(viewport / 10, move) : 0;
    const float time = std::max(_scrollingMinTime, (std::abs(move + overshoot) - viewport) / _scrollingSpeed);
    GlideMove(Content().AnchoredPosition(), move + overshoot, -overshoot, time, _scrollingOutBackTime);
}

// Needs at least one row, which OnDrag ensures. A target in the gap between two rows gives the
// later one, and a target beyond either end gives the first or last row.
int ListView::GetNearlyIndex(float targetOffset) const
{
    int start = 0;
    int end = Count() - 1;
    while (start != end)
    {
        const int middle = (start + end) / 2;
        if (targetOffset < RowAt(middle).Offset)
            end = middle;
        else if (targetOffset > RowAt(middle).Offset + RowAt(middle).Size)
            start = middle + 1;
        else
            return middle;
    }
    return start;
}

void ListView::GlideMove(Vector2 position, float offset, float time)
{
    // Must come before GlidePhase, or the cancelling would hit the new tween too.
    const Action finish = BeginGlide();
    GlidePhase(position, offset, time).SetEase(Ease::InQuad).OnComplete(finish);
}

void ListView::GlideMove(Vector2 position, float offset1, float offset2, float time1, float time2)
{
    const Action finish = BeginGlide();
    Tween& out = GlidePhase(position, offset1, time1).SetEase(Ease::OutQuad);
    out.Then(GlidePhase(position + Forward() * offset1, offset2, time2)).SetEase(Ease::InQuad).OnComplete(finish);
}

Tween& ListView::GlidePhase(Vector2 position, float offset, float time) const
{
    return Tween::Value(Content(), 0, offset, time, [content = Ref(Content()), position, way = Forward()](float value) {
        content->SetAnchoredPosition(position + way * value);
    });
}

Action ListView::BeginGlide()
{
    _isScrolling = true;
    Tween::Cancel(Content());
    return [self = Ref(*this)] {
        if (!self)
            return;
        self->_isScrolling = false;
        self->_needUpdateVisible = true;
        // Called last, so a listener that starts another glide does not have its scrolling flag
        // cleared afterwards.
        Invoke(self->_onStopAtItemListener);
    };
}
}
