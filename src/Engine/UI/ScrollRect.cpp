/*
 * Turns drags and wheel notches into an anchored position for the content, with Overshoot
 * measuring how far that lies beyond the ends. A drag places the content at once; OnAnimate then
 * learns the velocity from that movement or, when no drag is on, lets Coast spend it. OnAnimate
 * also remembers the last position and range, to measure speed and to signal changes.
 */
#include "Engine/UI/ScrollRect.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Fields.h"

namespace Engine
{
namespace
{
constexpr float WHEEL_STEP = 140;    ///< Units for each notch.
constexpr float REST_SPEED = 1;      ///< Units a second.
constexpr float SPRING_RATE = 14;    ///< How fast an overshoot dies away, for each second.
constexpr float TRACKING_RATE = 20;  ///< How fast the velocity follows the finger's.

/// How far content gives when it is pulled past its end: ever less, and never a whole viewport.
float Stretch(float pull, float viewSize)
{
    // A pull of 100 in a viewport of 100 gives 100 * (1 - 1 / 1.55), about 35. The test for 0
    // keeps an empty viewport from dividing 0 by 0.
    return pull == 0 ? 0 : std::copysign(viewSize * (1 - 1 / (std::abs(pull) * 0.55f / viewSize + 1)), pull);
}

Vector2 FingerIn(const RectTransform& viewport, const PointerEvent& event)
{
    return viewport.InverseTransformPoint({event.Position, 0});
}
}

void ScrollRect::OnPotentialDrag(const PointerEvent&)
{
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event)
{
    _dragging = true;
    _grip = Content().AnchoredPosition() - FingerIn(Viewport(), event);
}

void ScrollRect::OnDrag(const PointerEvent& event)
{
    // OnDisable can end a drag midway, and its later moves must not shift the content.
    if (!_dragging)
        return;
    const Vector2 wanted = _grip + FingerIn(Viewport(), event);
    const Vector2 pull = Overshoot(wanted);
    Vector2 position = Content().AnchoredPosition();
    // Wanted less pull is the nearest position within the ends, to which an elastic view adds the
    // softened pull. An axis that is switched off keeps its position.
    for (const int axis : {0, 1})
        if (Axes()[axis] != 0)
            position[axis] = wanted[axis] - pull[axis] + (Elastic ? Stretch(pull[axis], Viewport().Size()[axis]) : 0);
    Content().SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&)
{
    _dragging = false;
}

void ScrollRect::OnWheel(const PointerEvent& event)
{
    // Most wheels turn one way only, and then serve a horizontal view as well.
    const Vector2 step = Vertical ? -event.Delta : Vector2(event.Delta.y - event.Delta.x, 0);
    const Vector2 wanted = Content().AnchoredPosition() + step * WHEEL_STEP * Axes();
    StopMovement();
    Content().SetAnchoredPosition(wanted - Overshoot(wanted));
}

void ScrollRect::Describe(Fields& fields)
{
    Script::Describe(fields);
    fields("content", _content)("viewport", _viewport)("horizontal", Horizontal)("vertical", Vertical);
    fields("elastic", Elastic)("deceleration", DecelerationRate);
}

void ScrollRect::Validate() const
{
    // Overshoot compares the content's local position with the viewport's local rectangle, which
    // only works in a shared space.
    if (!_content || _content->Parent() != &Viewport())
        throw Error("A scroll view needs content that is a child of its viewport");
}

void ScrollRect::OnAnimate()
{
    const float seconds = std::min(Time::RealDeltaTime(), Time::MAX_DELTA);
    if (!_content || seconds <= 0)
        return;

    // At 1/60 s the velocity moves a third of the way to the latest speed, so one uneven frame
    // does not decide the fling. The check for zero seconds above guards this division.
    if (_dragging)
        Velocity =
            Lerp(Velocity, (Content().AnchoredPosition() - _lastPosition) / seconds, Clamp01(TRACKING_RATE * seconds));
    else
        Coast(seconds);

    const Vector2 position = Content().AnchoredPosition();
    const Vector2 range = Content().Size() - Viewport().Size();
    // Both exchanges run before the test, so neither stored value goes stale when the other has
    // changed.
    const bool moved = std::exchange(_lastPosition, position) != position;
    const bool resized = std::exchange(_lastRange, range) != range;
    if (moved || resized)
        OnValueChanged();
}

void ScrollRect::OnDisable()
{
    _dragging = false;
    StopMovement();
}

Vector2 ScrollRect::Overshoot(Vector2 position) const
{
    const RectTransform& content = Content();
    const Rect view = Viewport().LocalRect();

    // Content smaller than the viewport counts as filling it, and so rests by its pivot.
    const Vector2 size = glm::max(content.Size() * Vector2(content.LocalScale()), view.Size());
    // Where the pivot would be in the viewport's space if the content moved from its present
    // anchored position to the given one.
    const Vector2 pivot = Vector2(content.LocalPosition()) - content.AnchoredPosition() + position;
    const Vector2 min = pivot - size * content.Pivot();
    // Positive when the low edge has come inside the view, negative when the high edge has. In a
    // view from 0 to 100, content of 300 starting at 20 gives 20, and starting at -250 gives -50.
    // As the size is at least the view's, the two terms cannot both count on one axis.
    return (glm::max(min - view.Min, 0.0f) + glm::min(min + size - view.Max, 0.0f)) * Axes();
}

void ScrollRect::Coast(float seconds)
{
    Vector2 position = Content().AnchoredPosition() + Velocity * Axes() * seconds;
    const Vector2 overshoot = Overshoot(position);
    for (const int axis : {0, 1})
    {
        // The share of the overshoot left after this step: about 0.79 at 1/60 s, or 0 to land
        // exactly on the end.
        const float kept = Elastic && std::abs(overshoot[axis]) > 0.5f ? std::exp(-SPRING_RATE * seconds) : 0;
        position[axis] -= overshoot[axis] * (1 - kept);
        // Within the ends, the default rate leaves about 0.967 of the velocity after 1/60 s.
        // Beyond them it dies faster than the overshoot, and stops at once when nothing is kept.
        Velocity[axis] *= overshoot[axis] == 0 ? std::pow(DecelerationRate, seconds) : kept * kept;
        if (std::abs(Velocity[axis]) <= REST_SPEED)
            Velocity[axis] = 0;
    }
    if (glm::distance(position, Content().AnchoredPosition()) > 0.005f)
        Content().SetAnchoredPosition(position);
}
}
