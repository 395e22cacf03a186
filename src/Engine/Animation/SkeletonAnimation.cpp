/*
 * Fits a skeleton into the world's renderers, passing drawing, fields and running state on to the
 * shared skeleton code.
 */
#include "Engine/Animation/SkeletonAnimation.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{
Rect SkeletonAnimation::Bounds() const
{
    // Without a figure this is an empty rectangle at the object's place.
    return FigureToWorld().Bounds(GetFigure() ? GetFigure()->RestBounds : Rect{});
}

void SkeletonAnimation::Draw(DrawList& list, const Affine& view) const
{
    DrawPieces(list, view * FigureToWorld(), {Tint});
}

void SkeletonAnimation::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    DescribeSkeleton(fields);
    fields("color", Tint);
}

void SkeletonAnimation::OnRunningChanged()
{
    Renderer::OnRunningChanged();
    SetRunning(IsRunning());
}

Affine SkeletonAnimation::FigureToWorld() const
{
    // The figure's own scale applies first, then the object's transform.
    return GetTransform().LocalToWorld() * Affine::Place({0, 0}, 0, Vector2(FigureScale()));
}
}
