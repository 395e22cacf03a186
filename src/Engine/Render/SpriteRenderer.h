#pragma once

#include "Engine/Render/Renderer.h"

namespace Engine
{
enum class SpriteMode
{
    Simple,
    Sliced,
    Tiled,
};

constexpr auto EnumNames(SpriteMode)
{
    return "Simple Sliced Tiled";
}

/// A sprite in the world, with its pivot on the object.
class SpriteRenderer final : public Renderer
{
public:
    [[nodiscard]] Rect Bounds() const override;
    void Draw(DrawList& list, const Affine& view) const override;
    void Describe(Fields& fields) override;

    AssetPtr<Sprite> Picture;
    Color Tint = Color::WHITE;
    Material Finish = Material::Default;
    SpriteMode Mode = SpriteMode::Simple;

    /// In world units. An axis left at 0 follows the other in proportion; with both at 0, `PixelsPerUnit` decides.
    Vector2 Size{0};
    float PixelsPerUnit = 100;  ///< Also sizes borders and tiles.

private:
    [[nodiscard]] Rect LocalRect() const;
};
}
