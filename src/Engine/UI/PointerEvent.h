#pragma once

#include "Engine/Core/Math.h"

namespace Engine
{
/// Positions are screen pixels.
struct PointerEvent
{
    int FingerId = 0;
    Vector2 Position{0};
    Vector2 PressPosition{0};
    Vector2 Delta{0};  ///< Since the previous frame; for a drag's beginning since the press; for the wheel, notches.
};

// An event goes to the nearest object, from the graphic under the finger upwards, with a running handler of its kind.
// Every such handler of that object receives it.

/// Hears presses. The object that took a press also gets its release, wherever that happens.
class IPointerHandler
{
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}     ///< Comes early when another object takes over to drag.
    virtual void OnPointerClick(const PointerEvent&) {}  ///< After a release over the object that was pressed.

protected:
    ~IPointerHandler() = default;
};

class IDragHandler
{
public:
    virtual void OnPotentialDrag(const PointerEvent&) {}  ///< At the press.
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}  ///< In each frame in which the finger has moved.
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler
{
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~IWheelHandler() = default;
};
}
