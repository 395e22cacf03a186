/*
 * Decides at the start of a drag whether this view scrolls or a handler above it does, and keeps
 * to that choice until the drag ends.
 */
#include "Frameworks/Velkor/Components/NestableScrollRect.h"

#include "Engine/UI/EventSystem.h"

namespace Velkor::UI
{
void NestableScrollRect::OnPotentialDrag(const PointerEvent& event)
{
    // Both sides get this call, because the direction is not known yet.
    SendToParent(&IDragHandler::OnPotentialDrag, event);
    ScrollRect::OnPotentialDrag(event);
}

void NestableScrollRect::OnBeginDrag(const PointerEvent& event)
{
    const Vector2 moved = glm::abs(event.Delta);
    // In a view that is only vertical, a move of (8, 3) goes to the parent; an equal move on both
    // axes stays here.
    _routeToParent = (!Horizontal && moved.x > moved.y) || (!Vertical && moved.x < moved.y);
    _routeToParent ? SendToParent(&IDragHandler::OnBeginDrag, event) : ScrollRect::OnBeginDrag(event);
}

void NestableScrollRect::OnDrag(const PointerEvent& event)
{
    _routeToParent ? SendToParent(&IDragHandler::OnDrag, event) : ScrollRect::OnDrag(event);
}

void NestableScrollRect::OnEndDrag(const PointerEvent& event)
{
    // Clears the route before either handler runs.
    std::exchange(_routeToParent, false) ? SendToParent(&IDragHandler::OnEndDrag, event) : ScrollRect::OnEndDrag(event);
}

void NestableScrollRect::SendToParent(void (IDragHandler::*hook)(const PointerEvent&), const PointerEvent& event) const
{
    // Starts at the parent, since this view takes drags itself.
    EventSystem::Send(EventSystem::FindHandler<IDragHandler>(GetTransform().Parent()), hook, event);
}
}
