#pragma once

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Shader.h"

#include <map>

namespace Engine
{
/// Draws lists with OpenGL ES 3. It lives within a current context, and a process has one in its life: a texture
/// remembers that it was uploaded.
class GraphicsDevice
{
public:
    GraphicsDevice();
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    /// Fills `viewport`, in pixels of the bound framebuffer, and blackens the rest. Returns the number of draw calls.
    int Draw(const DrawList& list, const Rect& viewport);

    /// A part of the bound framebuffer.
    [[nodiscard]] static Bitmap Read(glm::ivec2 size, glm::ivec2 bottomLeft = {0, 0});

    /// Frees an uploaded texture, unless it has gone with the device.
    static void Release(unsigned texture);

private:
    static Mipmaps Bind(const Texture& texture, float pixelScale);
    void UploadGlyphs();
    void UploadQuads(std::span<const DrawList::Quad> quads);

    std::map<uint8_t, Shader> _shaders;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    unsigned _glyphTexture = 0;
    size_t _indexedQuads = 0;
};
}
