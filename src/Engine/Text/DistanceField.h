#pragma once

#include "Engine/Core/Math.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine
{
/// How far each pixel of a shape's coverage lies inside its edge, in pixels; negative outside.
/// The outermost pixels must be empty, and count as far away.
[[nodiscard]] std::vector<float> SignedDistances(std::span<const uint8_t> coverage, glm::ivec2 size);
}
