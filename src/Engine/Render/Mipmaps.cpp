#include "Engine/Render/Mipmaps.h"

#include "Engine/Render/PngReader.h"

#include <GLES3/gl3.h>

namespace Engine
{
namespace
{
/// Smaller mipmaps would mix the neighbours in an atlas.
constexpr int LAST_MIPMAP = 3;

/// Up to this scale, as in a window on a common desktop, the full size is not needed. That spares three quarters of the
/// memory.
constexpr float HALF_SIZE_SCALE = 0.55f;

/// A picture is decoded and uploaded in strips that stay in the processor's cache.
constexpr int STRIP_ROWS = 2 << LAST_MIPMAP;
}

Mipmaps Mipmaps::For(glm::ivec2 size, float pixelScale)
{
    if (size % (1 << LAST_MIPMAP) != glm::ivec2(0))
        return {};
    return {pixelScale <= HALF_SIZE_SCALE ? 1 : 0, LAST_MIPMAP};
}

void Mipmaps::Upload(std::string_view png) const
{
    PngReader reader(png);
    const glm::ivec2 largest = reader.Size() >> First;
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Last > First ? largest.x * 3 / 2 : largest.x, largest.y);
    for (int row = 0; row < reader.Size().y; row += STRIP_ROWS)
    {
        Bitmap strip = reader.Read(STRIP_ROWS);
        strip.Premultiply();
        for (int level = 0; level <= Last; ++level)
        {
            if (level > 0)
                strip = strip.Halved();
            if (level < First)
                continue;
            const glm::ivec2 corner =
                level > First ? glm::ivec2(largest.x, largest.y - (reader.Size().y >> (level - 1))) : glm::ivec2(0);
            glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y + (row >> level), strip.Size.x, strip.Size.y, GL_RGBA,
                            GL_UNSIGNED_BYTE, strip.Rgba.data());
        }
    }
}
}
