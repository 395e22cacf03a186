#pragma once

#include "Engine/Render/GlContext.h"
#include "Engine/Render/GraphicsDevice.h"

namespace Engine
{
/// Draws into memory, for tests, screenshots and benchmarks. A process has either this or a window.
class Offscreen
{
public:
    [[nodiscard]] static Offscreen& Instance();

    /// Draws the list on `size` pixels and waits until that is done. Returns the number of draw calls.
    int Draw(const DrawList& list, glm::ivec2 size);

    /// What was drawn last.
    [[nodiscard]] Bitmap Read() const { return GraphicsDevice::Read(_size); }

private:
    Offscreen();

    GlContext _context{GlContext::Output::Memory};
    GraphicsDevice _device;
    unsigned _colorBuffer = 0;
    unsigned _stencilBuffer = 0;
    glm::ivec2 _size{0};
};
}
