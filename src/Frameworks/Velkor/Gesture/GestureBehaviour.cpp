/*
 * Rebuilds the touch record from the raw touches at each update, then hands it to the listeners
 * that are set, in a fixed order.
 */
#include "Frameworks/Velkor/Gesture/GestureBehaviour.h"

#include "Engine/Core/Time.h"
#include "Engine/UI/EventSystem.h"

namespace Velkor::Gesture
{
bool GestureBehaviour::IsPointerOverCanvas() const
{
    return EventSystem::IsPointerOverUi() || _touchRecord.IsPointerOverCanvas();
}

void GestureBehaviour::OnUpdate()
{
    _touchRecord.Clear();
    // Finger 0 becomes item 1, which matches the numbers that the zoom listener looks up.
    for (const Touch& touch : Input::Touches())
        _touchRecord.Process(touch.FingerId + 1, touch.Position, touch.Phase, Time::RealElapsed());

    // Asked once, so a callback that changes the UI does not alter the answer for later listeners.
    const bool isOverCanvas = IsPointerOverCanvas();
    for (const auto* slot : {&_touchListener, &_clickListener, &_moveListener, &_zoomListener})
        if (const std::shared_ptr<IListerer> listener = *slot)  // Its callback may replace it.
            listener->Detect(_touchRecord, isOverCanvas);
}
}
