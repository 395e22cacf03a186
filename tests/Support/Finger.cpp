/*
 * Turns gestures into input events and runs the caller's frame after each, so that the game
 * handles one before the next arrives. Taps and drags are built from Press, MoveTo and Release,
 * which share the last position.
 */
#include "Support/Finger.h"

#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/EventSystem.h"

namespace Testing
{
using namespace Engine;

void Finger::Press(Vector2 point)
{
    _position = point;
    Input::FingerDown(_id, point);
    _stepFrame();
}

void Finger::MoveTo(Vector2 point, int frames)
{
    const Vector2 from = std::exchange(_position, point);
    for (int frame = 1; frame <= frames; ++frame)
    {
        // Even steps that end exactly on the target: from 0 to 100 in 4 frames gives 25, 50, 75
        // and 100.
        Input::FingerMove(_id, Lerp(from, point, static_cast<float>(frame) / static_cast<float>(frames)));
        _stepFrame();
    }
}

void Finger::Release()
{
    Input::FingerUp(_id, _position);
    _stepFrame();
}

void Finger::Tap(Vector2 point)
{
    Press(point);
    Release();
}

void Finger::Tap(const Component& target)
{
    const Vector2 point = MiddleOf(target);
    if (!CanReach(target))
    {
        // Cast again only to name in the error what lies in the way.
        const Transform* hit = EventSystem::Raycast(point);
        throw Error("A tap at {}, {} does not reach {}: it lands on {}", point.x, point.y, target.Owner().Path(),
                    hit ? hit->Owner().Path() : "nothing");
    }
    Tap(point);
}

void Finger::Drag(Vector2 from, Vector2 to, int frames)
{
    Press(from);
    MoveTo(to, frames);
    Release();
}

Vector2 Finger::MiddleOf(const Component& target)
{
    return target.GetRect().WorldRect().Center();
}

bool Finger::CanReach(const Component& target)
{
    const Vector2 point = MiddleOf(target);
    Transform* hit = EventSystem::Raycast(point);
    if (!hit || !Rect{Vector2(0), Screen::Size()}.Contains(point) || !target.Owner().IsActiveInHierarchy())
        return false;

    // A hit elsewhere on the same button counts too, such as an icon drawn over the target's
    // label. The null check keeps two objects without a handler from passing as equal.
    const Transform* handler = EventSystem::FindHandler<IPointerHandler>(hit);
    return hit->IsWithin(target.GetTransform()) ||
           (handler && handler == EventSystem::FindHandler<IPointerHandler>(&target.GetTransform()));
}
}
