/*
 * Draws a sprite through the object's world transform, simple, sliced or tiled. `Bounds` and
 * `Draw` both take their rectangle from `LocalRect`, so the two agree on the area.
 */
#include "Engine/Render/SpriteRenderer.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{
Rect SpriteRenderer::Bounds() const
{
    return GetTransform().LocalToWorld().Bounds(Picture ? LocalRect() : Rect{});
}

void SpriteRenderer::Draw(DrawList& list, const Affine& view) const
{
    if (!Picture)
        return;

    const Affine placement = view * GetTransform().LocalToWorld();
    const Paint paint = Paint::Of(Finish, Tint);
    switch (Mode)
    {
    case SpriteMode::Simple: return list.AddSprite(*Picture, placement, LocalRect(), paint);
    case SpriteMode::Sliced: return list.AddSliced(*Picture, placement, LocalRect(), paint, 1 / PixelsPerUnit);
    case SpriteMode::Tiled: return list.AddTiled(*Picture, placement, LocalRect(), paint, 1 / PixelsPerUnit);
    }
}

void SpriteRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("sprite", Picture)("color", Tint)("material", Finish)("mode", Mode);
    fields("size", Size)("pixelsPerUnit", PixelsPerUnit);
}

// Needs a picture, so callers check for one first.
Rect SpriteRenderer::LocalRect() const
{
    Vector2 size = Size;
    if (size.x == 0 || size.y == 0)
    {
        const Vector2 scales = size / Picture->Size;
        // The axis left at 0 gives a scale of 0, so the larger one is the axis that was set. For a
        // 200 by 100 picture, a size of (4, 0) gives 0.02 and so (4, 2).
        const float scale = std::max(scales.x, scales.y);
        size = scale > 0 ? Picture->Size * scale : Picture->Size / PixelsPerUnit;
    }
    return {-Picture->Pivot * size, (1.0f - Picture->Pivot) * size};
}
}
