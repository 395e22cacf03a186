#include "Engine/Window/Window.h"

#include "Engine/Core/Screen.h"
#include "Engine/Render/Mipmaps.h"

#include <SDL.h>

#include <thread>

namespace Engine
{
namespace
{
using Clock = std::chrono::steady_clock;

constexpr auto FRAME = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;

/// The share of the desktop that a new window may take, which leaves room for its frame.
constexpr float DESKTOP_SHARE = 0.92f;

glm::ivec2 OpeningSize(Vector2 screen)
{
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return screen;
    const Vector2 room = glm::min(screen, Vector2(desktop.w, desktop.h) * DESKTOP_SHARE);
    return Letterbox{screen, room}.Viewport().Size();
}
}

Window::Window(const std::string& title, glm::ivec2 screenSize) : _list(screenSize)
{
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

    SDL_Window* const window = _context.Handle();
    const glm::ivec2 size = OpeningSize(screenSize);
    SDL_SetWindowTitle(window, title.c_str());
    SDL_SetWindowSize(window, size.x, size.y);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_ShowWindow(window);

    // Pictures are decoded for this size as soon as they are made, which the first drawing confirms.
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
    Mipmaps::Expect(Letterbox{Vector2(screenSize), pixels}.Viewport().Width() / static_cast<float>(screenSize.x));

    // Only against tearing. It may be refused, or run at another rate, so `Run` keeps the pace.
    SDL_GL_SetSwapInterval(1);
}

void Window::Run(Application& application)
{
    Clock::time_point previous = Clock::now();
    Clock::time_point due = previous;
    for (HandleEvents(application); !_closed; HandleEvents(application))
    {
        if (!_paused)
        {
            const Clock::time_point now = Clock::now();
            application.Step(std::chrono::duration<float>(now - previous).count());
            previous = now;
            Present();
        }

        // A late frame is not made up for.
        due = std::max(due + FRAME, Clock::now());
        std::this_thread::sleep_until(due);
    }
    SetPaused(application, true);
}

void Window::HandleEvents(Application& application)
{
    for (SDL_Event event; SDL_PollEvent(&event);)
    {
        glm::ivec2 size;
        SDL_GetWindowSize(_context.Handle(), &size.x, &size.y);
        _input.Handle(event, {_list.ScreenSize(), size});
        _closed |= event.type == SDL_QUIT;
    }
    SetPaused(application, SDL_GetWindowFlags(_context.Handle()) & SDL_WINDOW_MINIMIZED);

    if (Screen::MaySleep)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

void Window::SetPaused(Application& application, bool paused)
{
    if (paused == _paused)
        return;
    _paused = paused;
    application.Pause(paused);
}

void Window::Present()
{
    glm::ivec2 pixels;
    SDL_GL_GetDrawableSize(_context.Handle(), &pixels.x, &pixels.y);
    Application::Draw(_list);
    _device.Draw(_list, Letterbox{_list.ScreenSize(), pixels}.Viewport());
    SDL_GL_SwapWindow(_context.Handle());
}
}
