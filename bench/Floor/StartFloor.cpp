// The least that a start can take: SDL opens a window of the kind that the game opens, and GL draws one frame in it.
// It says so on standard output, and ends when it is asked to.

#include "Engine/Render/GlAttributes.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace
{
constexpr int SCREEN_WIDTH = 1080;
constexpr int SCREEN_HEIGHT = 1920;
constexpr float DESKTOP_SHARE = 0.92f;
}

int main(int, char**)
{
    sigset_t ending;
    sigemptyset(&ending);
    sigaddset(&ending, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &ending, nullptr);

    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return std::fprintf(stderr, "%s\n", SDL_GetError()), EXIT_FAILURE;
    Engine::RequestGlAttributes();

    // As tall as the desktop allows, in the phone's shape.
    SDL_Rect desktop{0, 0, SCREEN_WIDTH, SCREEN_HEIGHT};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const float scale =
        std::min({1.0f, desktop.w * DESKTOP_SHARE / SCREEN_WIDTH, desktop.h * DESKTOP_SHARE / SCREEN_HEIGHT});
    constexpr Uint32 FLAGS = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Window* const window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(SCREEN_WIDTH * scale),
                         static_cast<int>(SCREEN_HEIGHT * scale), FLAGS);
    const SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
        return std::fprintf(stderr, "%s\n", SDL_GetError()), EXIT_FAILURE;
    SDL_GL_SetSwapInterval(1);

    glClearColor(0.3f, 0.8f, 0.9f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    std::puts("A frame is drawn");
    std::fflush(stdout);

    int signal = 0;
    sigwait(&ending, &signal);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    std::puts("The floor ends");
    return EXIT_SUCCESS;
}
