#pragma once

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/DrawList.h"

namespace Bench
{
/// The yardstick for the renderer: a list's quads handed straight to GL in one buffer, with one mipmapped texture and
/// the least shader that tints it. It draws into the framebuffer that the renderer used last.
class PlainGl
{
public:
    explicit PlainGl(const Engine::Bitmap& premultiplied);

    /// Ends in glFinish.
    void Draw(const Engine::DrawList& list);

private:
    unsigned _program;
    unsigned _texture = 0;
    unsigned _vertexArray = 0;
    unsigned _buffers[2] = {};
    size_t _indexedQuads = 0;
};
}
