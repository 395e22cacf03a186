#pragma once

#include "Engine/Render/Renderer.h"

namespace Engine
{
/// A band through points in the world, whatever its object's placement.
class LineRenderer final : public Renderer
{
public:
    [[nodiscard]] Rect Bounds() const override;
    void Draw(DrawList& list, const Affine& view) const override;
    void Describe(Fields& fields) override;

    std::vector<Vector3> Positions;
    float Width = 0.1f;
    AssetPtr<Sprite> Picture;  ///< Stretched along each segment. Without one the band is plain.
    Color Tint = Color::WHITE;
    Material Finish = Material::Default;

private:
    /// From a point to the band's left edge.
    [[nodiscard]] Vector2 EdgeOffset(size_t point) const;
};
}
