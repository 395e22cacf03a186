/*
 * Draws a DrawList into a viewport with OpenGL ES 3, reads pixels back, and keeps textures on the
 * graphics card. Draw uploads changed glyph rows and all quads, clears, and then sets stencil,
 * scissor, texture and shader for each batch before its draw call. Glyphs and pictures have a
 * texture unit each, and Bind relies on the picture unit being active, as UploadGlyphs leaves it.
 * Pictures are uploaded when a batch first needs them, and again when one needs more detail than
 * is held.
 */
#include "Engine/Render/GraphicsDevice.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/GraphicsFacts.h"
#include "Engine/Render/ScreenCapture.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/TextureDecoding.h"
#include "Engine/Text/GlyphAtlas.h"

#include <GLES3/gl3.h>

#include <bit>

namespace Engine
{
namespace
{
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr GLuint QUAD_INDICES[] = {0, 1, 2, 0, 2, 3};

// Lets Release skip the OpenGL call for textures that outlive the device.
bool deviceLives = false;

void DescribeAttribute(GLuint location, GLint count, GLenum type, size_t offset)
{
    glEnableVertexAttribArray(location);
    // Byte attributes are normalised, so 255 reaches the shader as 1. With a buffer bound, the
    // last argument is an offset into it rather than an address.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex),
                          reinterpret_cast<const void*>(offset));
}

/// Leaves it bound.
GLuint CreateTexture()
{
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default filter expects a full chain of mipmaps; without one, the texture would count as
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void SetScissor(const Rect& pixels)
{
    // The edges are rounded, not the size, so neighbouring clips meet without gap or overlap: 10.4
    // to 20.6 becomes 10 to 21, a width of 11.
    const glm::ivec2 min = glm::round(pixels.Min);
    const glm::ivec2 max = glm::round(pixels.Max);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
}

void SetStencil(const DrawList::Stencil& stencil)
{
    const bool showing = stencil.Written == 0;
    glColorMask(showing, showing, showing, GL_FALSE);
    glStencilMask(stencil.Written);
    // The reference serves both the test and the write. For a mask inside another, Tested 1,
    // Expected 1 and Written 2 give a reference of 3: only bit 1 is compared, and the stencil mask
    // lets only bit 2 be written.
    glStencilFunc(GL_EQUAL, stencil.Expected | stencil.Written, stencil.Tested);
    if (showing && stencil.Tested == 0)
        glDisable(GL_STENCIL_TEST);
    else
        glEnable(GL_STENCIL_TEST);
}

void ClearTo(const Color& background, const Rect& viewport)
{
    // Clearing obeys the colour mask and the scissor, which the last batch of an earlier frame may
    // have left narrowed. The whole target turns black first, so that bars around the viewport are
    // clean; the background then fills the viewport alone.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);

    glEnable(GL_SCISSOR_TEST);
    if (background == Color::BLACK)
        return;
    SetScissor(viewport);
    glClearColor(background.R, background.G, background.B, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}
}

GraphicsDevice::GraphicsDevice()
{
    using Vertex = DrawList::Vertex;
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    // Bound before the rest, because the vertex array records the attribute layout and the index
    // buffer. UploadQuads later gets both back by binding it.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, Position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, Uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Tint));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Effects));
    DescribeAttribute(4, 1, GL_FLOAT, offsetof(Vertex, Density));

    // The glyph texture stays bound to this unit, so no batch has to bind it.
    glActiveTexture(GL_TEXTURE0 + Shader::GLYPH_UNIT);
    _glyphTexture = CreateTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::SIDE, GlyphAtlas::SIDE);

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // Fits premultiplied colours: the source is added as it is, and alpha only dims what lies
    // beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    GraphicsFacts::Gather();
    deviceLives = true;
}

GraphicsDevice::~GraphicsDevice()
{
    deviceLives = false;
    glDeleteTextures(1, &_glyphTexture);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

int GraphicsDevice::Draw(const DrawList& list, const Rect& viewport)
{
    // Must precede the batches: it leaves the picture unit active for Bind.
    UploadGlyphs();
    UploadQuads(list.Quads());
    glViewport(RoundToInt(viewport.Min.x), RoundToInt(viewport.Min.y), RoundToInt(viewport.Width()),
               RoundToInt(viewport.Height()));
    ClearTo(list.Background, viewport);

    const Vector2 screen = list.ScreenSize();
    const float pixelScale = viewport.Width() / screen.x;
    Mipmaps::Expect(pixelScale);
    int calls = 0;
    for (const DrawList::Batch& batch : list.Batches())
    {
        SetStencil(batch.Mask);
        if (batch.StartsMask)
        {
            // The clear would otherwise be cut to an earlier batch's clip. SetStencil has limited
            // writing to this mask's bit, so outer masks survive. This comes before the check for
            // an empty batch, since a mask without shapes must be wiped too.
            SetScissor(viewport);
            glClear(GL_STENCIL_BUFFER_BIT);
        }
        if (batch.QuadCount == 0)
            continue;

        SetScissor({viewport.At(batch.Clip.Min / screen), viewport.At(batch.Clip.Max / screen)});
        const Mipmaps mipmaps = batch.Atlas ? Bind(*batch.Atlas, pixelScale) : Mipmaps();
        // The shader for a set of features is built the first time a batch asks for that set, and
        // is then reused.
        _shaders.try_emplace(batch.Features, batch.Features).first->second.Use(screen, pixelScale, mipmaps);
        // The offset is in bytes: a quad has six indices of 4 bytes, so quad 10 starts at 240.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.QuadCount * std::size(QUAD_INDICES)), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.FirstQuad * sizeof QUAD_INDICES));
        ++calls;
    }
    ScreenCapture::Fulfil(viewport);
    return calls;
}

Bitmap GraphicsDevice::Read(glm::ivec2 size, glm::ivec2 bottomLeft)
{
    const size_t pitch = static_cast<size_t>(size.x) * 4;
    Bitmap bitmap{size, std::vector<uint8_t>(pitch * size.y)};
    uint8_t* const rows = bitmap.Rgba.data();
    glReadPixels(bottomLeft.x, bottomLeft.y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, rows);
    // OpenGL returns the bottom row first and a Bitmap starts with the top, so rows are swapped
    // from both ends; with an odd height the middle one stays.
    for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rows + top * pitch, rows + (top + 1) * pitch, rows + bottom * pitch);
    return bitmap;
}

void GraphicsDevice::Release(unsigned texture)
{
    if (deviceLives)
        glDeleteTextures(1, &texture);
}

Mipmaps GraphicsDevice::Bind(const Texture& texture, float pixelScale)
{
    const Mipmaps needed = Mipmaps::For(texture.Size(), pixelScale);
    // A lower First than needed still serves: holding 0 when 2 would do is kept, while holding 2
    // when 0 is needed uploads anew.
    if (texture._handle != 0 && texture._mipmaps.First <= needed.First)
    {
        glBindTexture(GL_TEXTURE_2D, texture._handle);
        return texture._mipmaps;
    }

    const auto renew = [&](Mipmaps mipmaps) {
        glDeleteTextures(1, &texture._handle);
        texture._handle = CreateTexture();
        texture._mipmaps = mipmaps;
    };
    try
    {
        renew(needed);
        // Taken out of the texture, so it is used at most once and freed here. If its layout no
        // longer matches what is needed, the PNG itself is decoded instead.
        const auto decoding = std::exchange(texture._decoding, nullptr);
        std::optional<Bitmap> decoded = decoding && decoding->Layout() == needed ? decoding->Take() : std::nullopt;
        if (decoded)
            needed.Upload(*decoded);
        else
            needed.Upload(*texture._png);
    }
    catch (const Error& error)
    {
        // A damaged picture is reported once, and is clear from then on.
        Log::Error("{}", error.what());
        constexpr uint8_t CLEAR[4] = {};
        // Starts again from a new texture, as the failed upload may have left the first one partly
        // set up.
        renew({});
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, CLEAR);
    }
    return texture._mipmaps;
}

void GraphicsDevice::UploadGlyphs()
{
    if (const GlyphAtlas::Rows rows = GlyphAtlas::Instance().TakeChanges(); rows.Count > 0)
    {
        glActiveTexture(GL_TEXTURE0 + Shader::GLYPH_UNIT);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.First, GlyphAtlas::SIDE, rows.Count, GL_RED, GL_UNSIGNED_BYTE,
                        rows.Pixels);
    }
    // Outside the condition, because Bind needs this unit even in a frame without new glyphs.
    glActiveTexture(GL_TEXTURE0 + Shader::PICTURE_UNIT);
}

void GraphicsDevice::UploadQuads(std::span<const DrawList::Quad> quads)
{
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    // Replaces the buffer's storage, so the driver need not wait for draws that still read the
    // previous quads.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    if (quads.size() <= _indexedQuads)
        return;

    // The indices depend only on the number of quads, so they are rebuilt only when it outgrows
    // the buffer. Rounding up to a power of two makes that rare: 300 quads make room for 512.
    _indexedQuads = std::bit_ceil(quads.size());
    std::vector<GLuint> indices;
    for (GLuint quad = 0; quad < _indexedQuads; ++quad)
        for (const GLuint corner : QUAD_INDICES)
            indices.push_back(quad * 4 + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(_indexedQuads * sizeof QUAD_INDICES), indices.data(),
                 GL_STATIC_DRAW);
}
}
