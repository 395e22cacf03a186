#pragma once

#include "Engine/Core/Color.h"

namespace Engine
{
/// The finishes that content can give to a picture.
enum class Material
{
    Default,
    Grey,
    Additive,
    White,  ///< Its silhouette.
};

constexpr auto EnumNames(Material)
{
    return "Default Grey Additive White";
}

/// How a shape is coloured. All of it travels in the vertices, so no change of paint costs a draw call.
struct Paint
{
    Color Tint = Color::WHITE;
    float Grey = 0;         ///< 1 takes all colour out.
    float Flash = 0;        ///< 1 turns it white.
    bool Additive = false;  ///< Added to the picture as light.

    [[nodiscard]] static constexpr Paint Of(Material material, Color tint)
    {
        return {tint, material == Material::Grey ? 1.0f : 0.0f, material == Material::White ? 1.0f : 0.0f,
                material == Material::Additive};
    }
};
}
