#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Signal.h"
#include "Engine/Scene/Component.h"

namespace Testing
{
/// Touches the screen as a player does. Each gesture runs the frames that it takes.
class Finger
{
public:
    explicit Finger(Engine::Action stepFrame, int id = 0) : _stepFrame(std::move(stepFrame)), _id(id) {}

    void Press(Engine::Vector2 point);
    void MoveTo(Engine::Vector2 point, int frames = 1);
    void Release();

    void Tap(Engine::Vector2 point);

    /// Taps the middle of an object. Throws when a touch there would not reach it.
    void Tap(const Engine::Component& target);

    /// Lets go while still moving, so that a scroll view coasts on.
    void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 10);

    [[nodiscard]] static Engine::Vector2 MiddleOf(const Engine::Component& target);

    /// Whether a touch on its middle lands on the object, below it, or on the button that holds it.
    [[nodiscard]] static bool CanReach(const Engine::Component& target);

private:
    Engine::Action _stepFrame;
    int _id;
    Engine::Vector2 _position{0};
};
}
