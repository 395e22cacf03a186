#pragma once

#include "ArchiveBuilder/Art/Picture.h"

#include <cstdint>
#include <vector>

namespace ArchiveBuilder
{
/// Pixels as cairo keeps them: premultiplied ARGB, top row first.
struct Raster
{
    explicit Raster(glm::ivec2 size) : Size(size), Pixels(static_cast<size_t>(size.x) * size.y) {}

    /// Throws when the SVG cannot be drawn.
    [[nodiscard]] static Raster Draw(const Picture& picture);

    [[nodiscard]] static Raster Deserialise(std::string_view bytes);
    [[nodiscard]] std::string Serialise() const;

    /// With alpha that is not premultiplied.
    [[nodiscard]] std::string ToPng();

    [[nodiscard]] uint32_t* Row(int y) { return &Pixels[static_cast<size_t>(y) * Size.x]; }
    [[nodiscard]] const uint32_t* Row(int y) const { return &Pixels[static_cast<size_t>(y) * Size.x]; }

    glm::ivec2 Size;
    Engine::Rect Box;  ///< What it shows, in SVG units.
    std::vector<uint32_t> Pixels;
};
}
