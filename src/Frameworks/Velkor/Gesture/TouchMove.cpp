/*
 * Turns pointer down, drag and up events into signals, with a timer checked in `OnUpdate` for long
 * touches. The down event resets the flags that the other handlers read.
 */
#include "Frameworks/Velkor/Gesture/TouchMove.h"

#include "Engine/Core/Time.h"
#include "Frameworks/Velkor/Gesture/GestureSetting.h"

namespace Velkor::Gesture
{
void TouchMove::OnPointerDown(const PointerEvent& event)
{
    _isDown = true;
    _isDrag = _isLongTouch = false;
    _time = Time::RealElapsed();
    _downPosition = Vector3(event.Position, 0);
    OnDown(event);
}

void TouchMove::OnUpdate()
{
    // Either flag stops the timer, so a press raises one long touch at most, and none once it
    // drags.
    if (!_isDown || _isDrag || _isLongTouch || Time::RealElapsed() - _time <= LONG_TOUCH_TIME)
        return;
    _isLongTouch = true;
    OnLongTouch(_downPosition, true);
}

void TouchMove::OnDrag(const PointerEvent& event)
{
    if (!_isDown)
        return;
    const Vector3 delta = Vector3(event.Position, 0) - _downPosition;
    if (_isDrag)
        OnMove(event, delta);
    else if (glm::length(delta) > GestureSetting::Instance().GetDisThreshold())
    {
        // The event that crosses the threshold raises only `OnStartMove`; `OnMove` begins with the
        // next.
        _isDrag = true;
        OnStartMove(event, delta);
    }
}

void TouchMove::OnPointerUp(const PointerEvent& event)
{
    _isDown = false;
    if (std::exchange(_isDrag, false))
        OnUp(event);
    else if (_isLongTouch)
        OnLongTouch(_downPosition, false);
    else
        OnClick();
}
}
