/*
 * Draws a picture along one of two paths. Plain and radial images build a mesh that the base class
 * draws, mesh effects included, while sliced and tiled ones go straight to the draw list, and a
 * straight fill clips them. FilledPart serves both paths, so a fill amount covers the same
 * fraction of the area in either.
 */
#include "Engine/UI/Image.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Fields.h"

namespace Engine
{
namespace
{
Rect PartOf(const Rect& whole, const Rect& fractions)
{
    return {whole.At(fractions.Min), whole.At(fractions.Max)};
}

/// A fan about the centre, one quad for each quarter that it reaches.
void AddSector(UiMesh& mesh, const Rect& area, const Rect& uv, float degrees, bool clockwise)
{
    // Stretches the ray until its longer component is half a side, which puts the point on the
    // unit square's edge: clockwise, 0 degrees gives (0.5, 1) and 45 gives the corner (1, 1).
    const auto rim = [clockwise](float angle) {
        const Vector2 ray = Direction(clockwise ? 90 - angle : 90 + angle);
        return 0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y));
    };
    // The middle point of a full quarter is the square's corner. At 120 degrees the second quad's
    // last two points both stop at 120, leaving a triangle; at 0 degrees nothing is added.
    for (int quarter = 0; static_cast<float>(quarter) * 90 < degrees; ++quarter)
    {
        const float from = static_cast<float>(quarter) * 90;
        for (const Vector2 point :
             {Vector2(0.5f), rim(from), rim(std::min(from + 45, degrees)), rim(std::min(from + 90, degrees))})
            mesh.Vertices.push_back({area.At(point), uv.At(point), Color::WHITE});
    }
}
}

void Image::SetNativeSize()
{
    if (Sprite)
        GetRect().SetSize(Sprite->Size);
}

void Image::Draw(DrawList& list, const Affine& placement, const Paint& paint)
{
    const bool sliced = Sprite && Sprite->BorderMin + Sprite->BorderMax != Vector2(0);
    if (!Sprite || !(sliced || Tiled) || Fill == FillMethod::Radial)
    {
        Graphic::Draw(list, placement, paint);
        return;
    }

    const Rect area = GetRect().LocalRect();
    // The clip is the upright bounds of the filled part on the screen. It must be popped under the
    // same condition, or it would stay on for later drawing.
    if (Fill != FillMethod::None)
        list.PushClip(placement.Bounds(PartOf(area, FilledPart())));
    if (Tiled)
        list.AddTiled(*Sprite, placement, area, paint);
    else
        list.AddSliced(*Sprite, placement, area, paint, BorderScale);
    if (Fill != FillMethod::None)
        list.PopClip();
}

void Image::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    fields("sprite", Sprite)("keepAspect", KeepAspect)("tiled", Tiled)("borderScale", BorderScale);
    fields("fill", Fill)("amount", FillAmount)("reversed", FillReversed);
}

void Image::FillMesh(UiMesh& mesh) const
{
    Rect area = GetRect().LocalRect();
    if (Sprite && KeepAspect)
    {
        // The smaller scale fits both sides: a 50 by 50 sprite in a 200 by 100 area has scales 4
        // and 2, and becomes 100 by 100 about the centre.
        const Vector2 scales = area.Size() / Sprite->Size;
        const Vector2 half = Sprite->Size * std::min(scales.x, scales.y) * 0.5f;
        area = {area.Center() - half, area.Center() + half};
    }

    const Rect uv = Sprite ? Sprite->Uv : Rect{};
    mesh.Atlas = Sprite ? Sprite->Atlas.get() : nullptr;
    if (Fill == FillMethod::Radial)
        AddSector(mesh, area, uv, Clamp01(FillAmount) * 360, !FillReversed);
    else
        mesh.AddQuad(PartOf(area, FilledPart()), PartOf(uv, FilledPart()));
}

// A reversed horizontal fill of 0.25 keeps x from 0.75 to 1. FillMesh cuts area and texture by the
// same fractions, so the picture is cropped and not squeezed.
Rect Image::FilledPart() const
{
    Rect part{Vector2(0), Vector2(1)};
    const int axis = Fill == FillMethod::Vertical ? 1 : 0;
    if (Fill != FillMethod::None && FillReversed)
        part.Min[axis] = 1 - Clamp01(FillAmount);
    else if (Fill != FillMethod::None)
        part.Max[axis] = Clamp01(FillAmount);
    return part;
}
}
