#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{
/// Pixels in main memory.
struct Bitmap
{
    glm::ivec2 Size{0};
    std::vector<uint8_t> Rgba;  ///< The top row first.

    /// Throws when the picture is damaged.
    [[nodiscard]] static Bitmap FromPng(std::string_view png);
    [[nodiscard]] std::string ToPng() const;

    /// Counted from the bottom left, like the screen.
    [[nodiscard]] Color At(int x, int y) const;

    void Premultiply();

    /// Each pixel is the mean of four. An odd last row or column is dropped.
    [[nodiscard]] Bitmap Halved() const;
};
}
