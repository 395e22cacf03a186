#pragma once

#include "Engine/Core/Math.h"

namespace Engine
{
/// The game's screen, as large as it fits in the middle of a window.
struct Letterbox
{
    Vector2 Screen;
    Vector2 Window;

    /// In whole pixels of the window.
    [[nodiscard]] Rect Viewport() const
    {
        const Vector2 scales = Window / Screen;
        const Vector2 size = glm::max(glm::round(Screen * std::min(scales.x, scales.y)), 1.0f);
        const Vector2 min = glm::floor((Window - size) * 0.5f);
        return {min, min + size};
    }

    /// Takes a point counted from the window's top left. One on the bars lies outside the screen.
    [[nodiscard]] Vector2 ToScreen(Vector2 point) const
    {
        const Rect viewport = Viewport();
        return (Vector2(point.x, Window.y - point.y) - viewport.Min) / viewport.Size() * Screen;
    }
};
}
