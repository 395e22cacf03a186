#include "Engine/Render/GlContext.h"

#include "Engine/Core/Error.h"
#include "Engine/Render/GlAttributes.h"

#include <SDL.h>

#ifdef __SANITIZE_ADDRESS__
// Drivers keep memory in their statics, which would read as leaked once they were unloaded.
extern "C" int dlclose(void*)
{
    return 0;
}

// SDL never frees its connection to the message bus. The rest are what libraries keep for a thread, which the leak
// check cannot see through thread-local storage once that is not scanned (below).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libcrypto.so\n"
           "leak:libSDL2-2.0.so\n"
           "leak:_dl_map_object_deps\n"
           "leak:add_to_global_resize\n"
           "leak:_dlerror_run\n"
           "leak:_dl_exception_create\n";
}

// This leak check misreads the thread-local blocks of libraries that drivers load late, and crashes scanning them.
extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0:use_tls=0";
}
#endif

namespace Engine
{
GlContext::Video::Video(Output output)
{
    // Left to choose, SDL would fall back on a driver that shows nothing, and Wayland complains aloud where it is
    // absent.
    if (output == Output::Memory)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                                SDL_HINT_DEFAULT);

    // A window turns SIGINT and SIGTERM into a request to close. Without one they must still end the process.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, output == Output::Memory ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw Error("There is no display to open a window on ({})", SDL_GetError());
}

GlContext::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlContext::GlContext(Output output)
    : _video(output), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext)
{
    RequestGlAttributes();

    constexpr Uint32 FLAGS = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 16, 16, FLAGS));
    if (_window)
        _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        throw Error("OpenGL ES 3 is not available ({})", SDL_GetError());
}
}
