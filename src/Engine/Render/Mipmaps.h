#pragma once

#include "Engine/Core/Math.h"

#include <string_view>

namespace Engine
{
/// Which mipmaps of a picture are on the graphics card. They share one plain texture: the largest on the left, and the
/// others in a column beside it. So the vertex shader picks one for a whole shape, where the driver would work it out
/// again for every pixel, at a sixth of a frame's cost in software.
struct Mipmaps
{
    int First = 0;  ///< How often the largest has been halved.
    int Last = 0;

    /// Those that a picture needs with `pixelScale` real pixels to a screen pixel.
    [[nodiscard]] static Mipmaps For(glm::ivec2 size, float pixelScale);

    /// Fills the bound texture, premultiplied. Throws when the picture is damaged.
    void Upload(std::string_view png) const;
};
}
