#pragma once

#include "Engine/Render/Bitmap.h"

#include <functional>
#include <optional>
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

    bool operator==(const Mipmaps&) const = default;

    /// Those that a picture needs with `pixelScale` real pixels to a screen pixel.
    [[nodiscard]] static Mipmaps For(glm::ivec2 size, float pixelScale);

    /// The scale at which pictures are drawn from now on, so that they can be decoded before they are needed.
    static void Expect(float pixelScale);

    /// Those that a picture is likely to need; none before anything has been drawn or a window opened.
    [[nodiscard]] static std::optional<Mipmaps> Expected(glm::ivec2 size);

    /// All of them in one bitmap, premultiplied, as the texture holds them. Throws when the picture is damaged.
    [[nodiscard]] Bitmap Decode(std::string_view png) const;

    /// Fills the bound texture, premultiplied. Throws when the picture is damaged.
    void Upload(std::string_view png) const;
    void Upload(const Bitmap& decoded) const;

private:
    using Part = std::function<void(glm::ivec2 corner, const Bitmap& pixels)>;

    /// Hands each part of the texture to `part` in turn, after saying how large the whole is.
    void Decode(std::string_view png, const std::function<void(glm::ivec2 size)>& whole, const Part& part) const;
};
}
