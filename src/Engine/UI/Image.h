#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace Engine
{
enum class FillMethod
{
    None,
    Horizontal,  ///< From the left.
    Vertical,    ///< From the bottom.
    Radial,      ///< Clockwise from the top.
};

constexpr auto EnumNames(FillMethod)
{
    return "None Horizontal Vertical Radial";
}

/// A sprite over the object's rectangle, or a plain colour. A sprite with borders is sliced.
/// Mesh effects are for images that are neither sliced nor tiled.
class Image : public Graphic
{
public:
    AssetPtr<Engine::Sprite> Sprite;
    bool KeepAspect = false;
    bool Tiled = false;
    float BorderScale = 1;  ///< Borders also shrink by themselves to fit a small rectangle.

    FillMethod Fill = FillMethod::None;
    float FillAmount = 1;
    bool FillReversed = false;  ///< From the right, from the top, or counter-clockwise.

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    void Draw(DrawList& list, const Affine& placement, const Paint& paint) override;
    void Describe(Fields& fields) override;

protected:
    void FillMesh(UiMesh& mesh) const override;

private:
    /// The part of the picture that a straight fill shows, as fractions.
    [[nodiscard]] Rect FilledPart() const;
};
}
