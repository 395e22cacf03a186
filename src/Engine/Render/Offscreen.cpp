/*
 * Draws into a framebuffer of its own, made once and left bound, which is what both the device's
 * drawing and Read rely on. Its buffers get storage on the first Draw and again whenever the size
 * changes.
 */
#include "Engine/Render/Offscreen.h"

#include <GLES3/gl3.h>

namespace Engine
{
namespace
{
void Attach(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}
}

Offscreen& Offscreen::Instance()
{
    // Never destroyed: other statics may still hold textures while the process exits.
    static Offscreen& instance = *new Offscreen;
    return instance;
}

// The context member is declared before the device, so it is constructed first and these calls
// come after both.
Offscreen::Offscreen()
{
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenRenderbuffers(1, &_colorBuffer);
    glGenRenderbuffers(1, &_stencilBuffer);
}

int Offscreen::Draw(const DrawList& list, glm::ivec2 size)
{
    if (size != _size)
    {
        Attach(_colorBuffer, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
        Attach(_stencilBuffer, GL_STENCIL_ATTACHMENT, GL_STENCIL_INDEX8, size);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
            throw Error("Cannot draw a picture of {} x {}", size.x, size.y);
        // Stored only after the check, so a size that failed is tried afresh next time instead of
        // passing as ready.
        _size = size;
    }

    const int calls = _device.Draw(list, {{0, 0}, size});
    glFinish();
    return calls;
}
}
