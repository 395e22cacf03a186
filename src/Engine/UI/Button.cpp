/*
 * Turns pointer events into clicks and into a depth that glides between 0 and 1, by which
 * CanvasPainter shrinks the picture.
 */
#include "Engine/UI/Button.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Fields.h"

namespace Engine
{
namespace
{
constexpr float SINK_SECONDS = 0.03f;
constexpr float RISE_SECONDS = 0.12f;
}

void Button::OnPointerDown(const PointerEvent&)
{
    _pressed = Interactable;
}

void Button::OnPointerUp(const PointerEvent&)
{
    _pressed = false;
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (Interactable)
        Click();
}

void Button::Describe(Fields& fields)
{
    Script::Describe(fields);
    fields("interactable", Interactable)("sink", Sink);
}

void Button::OnUpdate()
{
    // The negative time makes it rise: 0.03 s after the release it has lost 0.03 / 0.12, a
    // quarter.
    _depth = Clamp01(_depth + Time::RealDeltaTime() / (_pressed ? SINK_SECONDS : -RISE_SECONDS));
}

void Button::OnDisable()
{
    _pressed = false;
    _depth = 0;
}
}
