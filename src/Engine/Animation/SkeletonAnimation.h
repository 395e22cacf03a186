/*
 * Joins a renderer and a skeleton in one component, which draws the figure in its tint at the
 * object's place.
 */
#pragma once

#include "Engine/Animation/Skeleton.h"
#include "Engine/Render/Renderer.h"

namespace Engine
{
/// A figure in the world.
class SkeletonAnimation final : public Renderer, public Skeleton
{
public:
    // Falls back to 1 because a figure may be absent until `Validate` insists on one.
    [[nodiscard]] float FigureScale() const override { return GetFigure() ? GetFigure()->WorldScale : 1; }
    [[nodiscard]] Rect Bounds() const override;  ///< Of the rest pose.
    void Draw(DrawList& list, const Affine& view) const override;

    void Describe(Fields& fields) override;
    void Validate() const override { ValidateSkeleton(); }

    Color Tint;

private:
    void OnRunningChanged() override;

    [[nodiscard]] Affine FigureToWorld() const;
};
}
