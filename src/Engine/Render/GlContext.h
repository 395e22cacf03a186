#pragma once

#include <memory>

struct SDL_Window;

namespace Engine
{
/// A hidden window with a current OpenGL ES 3 context. Throws one plain sentence when the machine cannot give one.
class GlContext
{
public:
    enum class Output
    {
        Display,
        Memory,  ///< Needs no display.
    };

    explicit GlContext(Output output);

    [[nodiscard]] SDL_Window* Handle() const { return _window.get(); }

private:
    struct Video
    {
        explicit Video(Output output);
        ~Video();
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};
}
