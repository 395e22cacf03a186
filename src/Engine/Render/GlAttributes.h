#pragma once

// A private header of the engine: it needs SDL. Header-only, so that a program that measures a bare window against
// the game's can ask for the same kind of context without linking the engine.

#include <SDL.h>

#include <initializer_list>

namespace Engine
{
/// Asks SDL for the context that phones give: OpenGL ES 3.0, eight bits a colour and a stencil, no depth buffer. Takes
/// effect on the next window's context.
inline void RequestGlAttributes()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}
}
