/*
 * Gathers what the host feeds into a pending frame and turns it into the current frame that the
 * getters show. The feeding calls only append to pending. BeginFrame moves keystrokes and wheel
 * turns across whole, but passes touch changes one by one through Apply. A change that Apply
 * refuses goes back to pending, in order, for the next frame.
 */
#include "Engine/Input/Input.h"

#include <set>
#include <utility>

namespace Engine
{
namespace
{
struct Frame
{
    std::vector<Touch> Touches;
    std::vector<Keystroke> Keystrokes;
    std::vector<WheelTurn> WheelTurns;
};

Frame current;
Frame pending;  ///< Its touches are changes, in the order in which they were fed.

/// Returns false for a change that has to wait for the next frame.
bool Apply(const Touch& change)
{
    const auto touch = std::ranges::find(current.Touches, change.FingerId, &Touch::FingerId);
    if (touch == current.Touches.end())
    {
        if (change.Phase == TouchPhase::Began)
            current.Touches.push_back(change);
        return true;
    }
    // A press or a lift stays visible for a whole frame. Press, lift and press fed together come
    // out as Began, Ended and Began over three frames.
    if (touch->Phase == TouchPhase::Began || touch->IsLifted())
        return false;

    // Steps within a frame add up: x going from 10 to 14 to 11 gives a Delta of 1. A cancel
    // carries no real position, so the last one stays.
    if (change.Phase != TouchPhase::Cancelled)
        touch->Delta += change.Position - std::exchange(touch->Position, change.Position);
    if (change.IsLifted())
        touch->Phase = change.Phase;
    else if (touch->Delta != Vector2(0))
        touch->Phase = TouchPhase::Moved;
    return true;
}

void Feed(int fingerId, Vector2 position, TouchPhase phase)
{
    pending.Touches.push_back({fingerId, position, Vector2(0), phase});
}
}

const std::vector<Touch>& Input::Touches()
{
    return current.Touches;
}

const std::vector<Keystroke>& Input::Keystrokes()
{
    return current.Keystrokes;
}

const std::vector<WheelTurn>& Input::WheelTurns()
{
    return current.WheelTurns;
}

void Input::FingerDown(int fingerId, Vector2 position)
{
    Feed(fingerId, position, TouchPhase::Began);
}

void Input::FingerMove(int fingerId, Vector2 position)
{
    Feed(fingerId, position, TouchPhase::Moved);
}

void Input::FingerUp(int fingerId, Vector2 position)
{
    Feed(fingerId, position, TouchPhase::Ended);
}

void Input::CancelTouches()
{
    std::set<int> fingers;
    // Pending is searched as well, or a press not yet applied would outlive the cancel. The set
    // gives each finger one cancel.
    for (const Frame* frame : {&current, &pending})
        for (const Touch& touch : frame->Touches)
            fingers.insert(touch.FingerId);
    for (const int finger : fingers)
        Feed(finger, Vector2(0), TouchPhase::Cancelled);
}

void Input::TurnWheel(Vector2 position, Vector2 notches)
{
    pending.WheelTurns.push_back({position, notches});
}

void Input::TypeText(std::string text)
{
    pending.Keystrokes.push_back({std::move(text), EditKey::None});
}

void Input::PressKey(EditKey key)
{
    pending.Keystrokes.push_back({"", key});
}

void Input::BeginFrame()
{
    current.Keystrokes = std::exchange(pending.Keystrokes, {});
    current.WheelTurns = std::exchange(pending.WheelTurns, {});

    // Lifted touches go before the changes are applied, so that a finger's next press finds no old
    // entry.
    std::erase_if(current.Touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : current.Touches)
        touch = {touch.FingerId, touch.Position, Vector2(0), TouchPhase::Stationary};
    for (const Touch& change : std::exchange(pending.Touches, {}))
        if (!Apply(change))
            pending.Touches.push_back(change);
}
}
