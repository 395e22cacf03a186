#pragma once

#include "Engine/Core/Math.h"

namespace Engine
{
enum class Alignment
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

constexpr auto EnumNames(Alignment)
{
    return "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight";
}

/// 0, 1 or 2, from the left.
[[nodiscard]] constexpr int ColumnOf(Alignment alignment)
{
    return static_cast<int>(alignment) % 3;
}

/// The share of any spare room that goes to the left of the content, and above it.
[[nodiscard]] inline Vector2 LeadingShare(Alignment alignment)
{
    const int row = static_cast<int>(alignment) / 3;
    return Vector2(ColumnOf(alignment), row) * 0.5f;
}
}
