#include "Engine/Render/Mipmaps.h"

#include "Engine/Render/PngReader.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <cstring>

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

/// Below zero until a scale is known. Written on the main thread and read wherever textures are made.
std::atomic<float> expectedScale = -1;
}

Mipmaps Mipmaps::For(glm::ivec2 size, float pixelScale)
{
    if (size % (1 << LAST_MIPMAP) != glm::ivec2(0))
        return {};
    return {pixelScale <= HALF_SIZE_SCALE ? 1 : 0, LAST_MIPMAP};
}

void Mipmaps::Expect(float pixelScale)
{
    expectedScale.store(pixelScale, std::memory_order_relaxed);
}

std::optional<Mipmaps> Mipmaps::Expected(glm::ivec2 size)
{
    const float scale = expectedScale.load(std::memory_order_relaxed);
    return scale < 0 ? std::nullopt : std::optional(For(size, scale));
}

Bitmap Mipmaps::Decode(std::string_view png) const
{
    Bitmap texture;
    const auto whole = [&](glm::ivec2 size) {
        texture.Size = size;
        texture.Rgba.assign(size_t{4} * size.x * size.y, 0);
    };
    const auto part = [&](glm::ivec2 corner, const Bitmap& pixels) {
        const size_t row = size_t{4} * pixels.Size.x;
        for (int y = 0; y < pixels.Size.y; ++y)
            std::memcpy(&texture.Rgba[4 * ((size_t{1} * (corner.y + y) * texture.Size.x) + corner.x)],
                        &pixels.Rgba[row * y], row);
    };
    Decode(png, whole, part);
    return texture;
}

void Mipmaps::Upload(std::string_view png) const
{
    const auto whole = [](glm::ivec2 size) { glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y); };
    const auto part = [](glm::ivec2 corner, const Bitmap& pixels) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, pixels.Size.x, pixels.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.Rgba.data());
    };
    Decode(png, whole, part);
}

void Mipmaps::Upload(const Bitmap& decoded) const
{
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, decoded.Size.x, decoded.Size.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, decoded.Size.x, decoded.Size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    decoded.Rgba.data());
}

void Mipmaps::Decode(std::string_view png, const std::function<void(glm::ivec2 size)>& whole, const Part& part) const
{
    PngReader reader(png);
    const glm::ivec2 largest = reader.Size() >> First;
    whole({Last > First ? largest.x * 3 / 2 : largest.x, largest.y});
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
            part({corner.x, corner.y + (row >> level)}, strip);
        }
    }
}
}
