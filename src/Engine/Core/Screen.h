#pragma once

#include "Engine/Core/Application.h"

namespace Engine
{
/// The screen that the game sees, in pixels from the bottom left. It is fixed for the run, whatever the window does.
class Screen
{
public:
    [[nodiscard]] static int Width() { return Application::GetHost().ScreenSize.x; }
    [[nodiscard]] static int Height() { return Application::GetHost().ScreenSize.y; }
    [[nodiscard]] static Vector2 Size() { return Application::GetHost().ScreenSize; }
    [[nodiscard]] static Rect SafeArea() { return Application::GetHost().SafeArea.value_or(Rect{{0, 0}, Size()}); }

    /// Whether the display may go to sleep while the game runs.
    static inline bool MaySleep = true;
};
}
