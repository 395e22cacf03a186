/*
 * Turns the frame's touches and wheel turns into events for handlers in the canvases. Each finger
 * has a Pointer that remembers, from one frame to the next, what it pressed and what it may drag.
 * Raycast finds the object under a point by walking the layers in the reverse of the order in
 * which CanvasPainter draws them, so the two must agree on layers, masks and siblings. Update must
 * run once the frame's touches are in, and before anyone asks IsPointerOverUi about them.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CutOut.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/UiParts.h"

#include <map>
#include <ranges>

namespace Engine
{
namespace
{
/// One finger, from its press to the end of the frame in which it is lifted.
class Pointer
{
public:
    void Follow(const Touch& touch)
    {
        // Asked before any handler runs, so that a tap which closes a screen still counts as a tap on it.
        Transform* hit = EventSystem::Raycast(touch.Position);
        _isOverUi = hit != nullptr;

        if (touch.Phase == TouchPhase::Began)
            _pressPosition = touch.Position;
        const PointerEvent event{touch.FingerId, touch.Position, _pressPosition, touch.Delta};

        if (touch.Phase == TouchPhase::Began)
            Press(hit, event);
        if (touch.Delta != Vector2(0))
            Move(event);
        // One touch can begin, move and be lifted in the same frame, so these steps do not exclude
        // each other. Only a touch that ended brings its hit along; any other lift passes null as
        // the object to click.
        if (touch.IsLifted())
            Release(touch.Phase == TouchPhase::Ended ? hit : nullptr, event);
    }

    [[nodiscard]] bool IsOverUi() const { return _isOverUi; }

private:
    void Press(Transform* hit, const PointerEvent& event)
    {
        _pressed = EventSystem::FindHandler<IPointerHandler>(hit);
        _dragged = EventSystem::FindHandler<IDragHandler>(hit);
        _isDragging = false;
        EventSystem::Send(_pressed.Get(), &IPointerHandler::OnPointerDown, event);
        EventSystem::Send(_dragged.Get(), &IDragHandler::OnPotentialDrag, event);
    }

    void Move(const PointerEvent& event)
    {
        const Vector2 travel = event.Position - _pressPosition;
        if (_dragged && !_isDragging && glm::length(travel) >= EventSystem::DRAG_THRESHOLD)
        {
            _isDragging = true;
            // A drag takes the press away from another object, as when a list scrolls under a
            // button, so the lift will not click it. An object that handles both keeps its press.
            if (_pressed != _dragged)
                EventSystem::Send(std::exchange(_pressed, nullptr).Get(), &IPointerHandler::OnPointerUp, event);
            // The first event carries the whole way since the press; the OnDrag that follows in
            // the same frame carries only this frame's part.
            EventSystem::Send(_dragged.Get(), &IDragHandler::OnBeginDrag,
                              {event.FingerId, event.Position, _pressPosition, travel});
        }
        if (_isDragging)
            EventSystem::Send(_dragged.Get(), &IDragHandler::OnDrag, event);
    }

    void Release(Transform* hit, const PointerEvent& event)
    {
        // Decided before OnPointerUp runs, since a handler may change the tree. The finger must be
        // lifted over the handler that it pressed.
        const bool clicks = _pressed.Get() == EventSystem::FindHandler<IPointerHandler>(hit);
        EventSystem::Send(_pressed.Get(), &IPointerHandler::OnPointerUp, event);
        if (clicks)
            EventSystem::Send(_pressed.Get(), &IPointerHandler::OnPointerClick, event);
        if (_isDragging)
            EventSystem::Send(_dragged.Get(), &IDragHandler::OnEndDrag, event);
    }

    Ref<Transform> _pressed;
    Ref<Transform> _dragged;
    Vector2 _pressPosition{0};
    bool _isDragging = false;
    bool _isOverUi = false;
};

std::map<int, Pointer> pointers;

bool KeepsOut(const Transform& object, const UiParts& parts, Vector2 point)
{
    // Shuts out the object with all below it. A mask counts by its rect here, not by the shape of
    // its graphic.
    return (parts.Group && !parts.Group->BlocksRaycasts) || (parts.Filter && parts.Filter->LetsThrough(point)) ||
           ((parts.RectMask || parts.Mask) && !object.GetRect().Covers(point));
}

Transform* TopmostAt(Vector2 point, Transform& object, const Canvas& layer, bool hasRaycaster)
{
    if (!object.IsActive())
        return nullptr;
    const UiParts parts(object);
    if (parts.LiesOutside(layer) || KeepsOut(object, parts, point))
        return nullptr;
    // Each canvas decides anew for the graphics below it; a raycaster further up does not count.
    if (parts.Canvas)
        hasRaycaster = parts.Raycaster != nullptr;

    // Later siblings are drawn over earlier ones and children over their parent, so the object
    // itself is tried last.
    for (Transform* child : object.Children() | std::views::reverse)
        if (Transform* hit = TopmostAt(point, *child, layer, hasRaycaster))
            return hit;

    const RectTransform* rect = object.AsRect();
    // A button takes touches even without a graphic, or with one that is no raycast target.
    const bool isTarget = hasRaycaster && rect && (parts.Button || (parts.Graphic && parts.Graphic->RaycastTarget));
    return isTarget && rect->Covers(point, parts.Graphic ? parts.Graphic->RaycastPadding : 0) ? &object : nullptr;
}
}

Transform* EventSystem::Raycast(Vector2 point)
{
    const std::vector<Canvas*> layers = Canvas::Layers();
    for (const Canvas* layer : layers | std::views::reverse)
        if (Transform* hit = TopmostAt(point, layer->GetTransform(), *layer, false))
            return hit;
    return nullptr;
}

bool EventSystem::IsPointerOverUi(int fingerId)
{
    const auto pointer = pointers.find(fingerId);
    return pointer != pointers.end() && pointer->second.IsOverUi();
}

void EventSystem::Update()
{
    // Fingers lifted in the last frame go only now, so that IsPointerOverUi could still answer for
    // them until its end.
    std::erase_if(pointers, [](const auto& pointer) {
        return std::ranges::count(Input::Touches(), pointer.first, &Touch::FingerId) == 0;
    });
    for (const Touch& touch : Input::Touches())
        Guarded([&] { pointers[touch.FingerId].Follow(touch); });

    for (const WheelTurn& turn : Input::WheelTurns())
        Guarded([&] {
            // A wheel has no finger and no press: it passes 0, its position twice, and its notches
            // in place of a movement.
            Send(FindHandler<IWheelHandler>(Raycast(turn.Position)), &IWheelHandler::OnWheel,
                 {0, turn.Position, turn.Position, turn.Notches});
        });
}
}
