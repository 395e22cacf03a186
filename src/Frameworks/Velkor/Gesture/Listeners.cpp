/*
 * Turns the touch record into touch, click, move and zoom callbacks. Each `Detect` compares the
 * record with what its listener kept from earlier calls, so it must also run when there are no
 * touches, which is how a broken gesture is dropped. The state is updated before a callback runs.
 */
#include "Frameworks/Velkor/Gesture/Listeners.h"

#include "Frameworks/Velkor/Gesture/GestureSetting.h"

namespace Velkor::Gesture
{
void TouchListener::Detect(const TouchRecord& record, bool isOverCanvas)
{
    const TouchItem* touch = record.GetSingleTouch();
    if (!touch)
        return Reset();

    const bool began = touch->Phase == TouchPhase::Began;
    if (began)
    {
        _isDown = true;
        _isOverCanvas = isOverCanvas;
    }
    // A finger whose start was not seen here is ignored, such as the one left after a two-finger
    // touch.
    if (!_isDown)
        return;

    // Filled before `Reset`, so the last report keeps the canvas flag from finger down.
    const TouchInfo info{{_isOverCanvas}, touch->Position, began, touch->Phase == TouchPhase::Ended};
    if (info.IsUp)
        Reset();
    Invoke(_onTouch, info);
}

void ClickListener::Detect(const TouchRecord& record, bool isOverCanvas)
{
    const TouchItem* touch = record.GetSingleTouch();
    if (!touch)
    {
        // Between two taps there is no finger at all, and the count stands.
        if (_isDown || record.GetCount() > 0)
            Reset();
    }
    else if (touch->Phase == TouchPhase::Began)
    {
        // With a limit of 0.5, a release at 2.0 and a press at 2.4 continue the count; a press at
        // 2.6 starts it again.
        if (touch->Time - _upTime > GestureSetting::Instance().GetTimeThreshold())
            _count = 0;
        _isDown = true;
        _isOverCanvas = isOverCanvas;
        _downTime = touch->Time;
        _downPosition = touch->Position;
    }
    else if (_isDown && touch->Phase == TouchPhase::Ended)
        Release(*touch);
}

void ClickListener::Release(const TouchItem& touch)
{
    const GestureSetting& setting = GestureSetting::Instance();
    // A press that is too long or drifts too far also drops the taps counted before it.
    if (touch.Time - _downTime > setting.GetTimeThreshold() ||
        glm::distance(touch.Position, _downPosition) > setting.GetDisThreshold())
        return Reset();

    _isDown = false;
    _upTime = touch.Time;
    // When two taps are required, the first release stops here with a count of 1 and the second
    // goes on to report.
    if (++_count != _requireCount)
        return;
    const ClickInfo info{{_isOverCanvas}, _downPosition};
    Reset();
    Invoke(_onClick, info);
}

void ClickListener::Reset()
{
    _count = 0;
    _isDown = _isOverCanvas = false;
}

void MoveListener::Detect(const TouchRecord& record, bool isOverCanvas)
{
    const TouchItem* touch = record.GetSingleTouch();
    if (!touch || touch->Phase == TouchPhase::Ended)
    {
        // Read before `Reset` clears it. Only a lifted finger finishes a move; losing the single
        // touch ends it without the callback.
        const bool finishes = touch && _isStart;
        Reset();
        if (finishes)
            Invoke(_onMoveFinish);
        return;
    }

    // Updated before the move starts too, so the first reported step covers one update and not the
    // whole way from finger down.
    const Vector2 detal = touch->Position - std::exchange(_lastPosition, touch->Position);
    // Any phase but the end will do here, so a finger left over from a zoom can begin a move.
    if (!_isDown)
    {
        _isDown = true;
        _isOverCanvas = isOverCanvas;
        _downPosition = touch->Position;
    }
    else if (_isStart)
        Invoke(_onMove, MoveInfo{{_isOverCanvas}, _downPosition, touch->Position, detal});
    else if (glm::distance(touch->Position, _downPosition) >= GestureSetting::Instance().GetDisThreshold())
    {
        // The update that crosses the threshold reports only the start; steps follow from the next
        // one.
        _isStart = true;
        Invoke(_onMoveStart);
    }
}

void ZoomListener::Detect(const TouchRecord& record, bool /*isOverCanvas*/)
{
    const TouchItem* first = record.GetTouchItem(1);
    const TouchItem* second = record.GetTouchItem(2);
    if (record.GetCount() != 2 || !first || !second)
        return Reset();

    if (first->Phase == TouchPhase::Ended || second->Phase == TouchPhase::Ended)
    {
        // Reports the finish once, and only if a zoom had started.
        if (std::exchange(_isStart, false))
            Invoke(_onZoomFinish);
        return;
    }

    const std::array positions{first->Position, second->Position};
    const float distance = glm::distance(first->Position, second->Position);
    // Positive when the fingers part: from 100 to 120 gives 20. On the first update the old
    // distance is stale, and the result goes unused.
    const float spread = distance - std::exchange(_lastDistance, distance);
    // There is no threshold: the first update with both fingers stores their positions, and the
    // next one reports.
    if (std::exchange(_isStart, true))
        Invoke(_onZoom, ZoomInfo{{}, _downPositions, positions, spread});
    else
        _downPositions = positions;
}
}
