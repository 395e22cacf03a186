#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Render/GlContext.h"
#include "Engine/Render/GraphicsDevice.h"
#include "Engine/Window/InputFeed.h"

namespace Engine
{
/// The desktop window in which an application runs. Throws one plain sentence when it cannot open.
class Window
{
public:
    Window(const std::string& title, glm::ivec2 screenSize);

    /// Steps and draws 60 frames a second, and rests while minimised, until the window is closed or SIGINT or SIGTERM
    /// arrives. It leaves the application paused.
    void Run(Application& application);

    /// Ends `Run` after the current frame.
    void Close() { _closed = true; }

private:
    void HandleEvents(Application& application);
    void SetPaused(Application& application, bool paused);
    void Present();

    GlContext _context{GlContext::Output::Display};
    GraphicsDevice _device;
    DrawList _list;
    InputFeed _input;
    bool _paused = false;
    bool _closed = false;
};
}
