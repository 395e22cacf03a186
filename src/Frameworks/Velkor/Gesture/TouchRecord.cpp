/*
 * Stores the latest state of each finger by id and answers whether finger 1 is over the UI.
 */
#include "Frameworks/Velkor/Gesture/TouchRecord.h"

#include "Engine/UI/EventSystem.h"

namespace Velkor::Gesture
{
void TouchRecord::Process(int id, Vector2 position, TouchPhase phase, float time)
{
    if (phase == TouchPhase::Stationary)
        phase = TouchPhase::Moved;
    else if (phase == TouchPhase::Cancelled)
        phase = TouchPhase::Ended;
    // Dropping the older entry keeps ids unique, so `GetCount` counts fingers, not reports.
    std::erase_if(_touches, [id](const TouchItem& touch) { return touch.Id == id; });
    _touches.push_back({id, position, phase, time});
}

const TouchItem* TouchRecord::GetTouchItem(int id) const
{
    const auto found = std::ranges::find(_touches, id, &TouchItem::Id);
    return found == _touches.end() ? nullptr : &*found;
}

bool TouchRecord::IsPointerOverCanvas() const
{
    const TouchItem* first = GetTouchItem(1);
    // Ids are stored one higher than the engine's: finger 1 is asked for as 0.
    return first && EventSystem::IsPointerOverUi(first->Id - 1);
}
}
