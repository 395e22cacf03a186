#pragma once

#include "Engine/Animation/Skeleton.h"
#include "Engine/UI/Graphic.h"

namespace Engine
{
/// A figure in the UI. Its origin stands on the rectangle's pivot; the rectangle itself only matters to touches, which
/// it lets through unless told otherwise.
class SkeletonGraphic final : public Graphic, public Skeleton
{
public:
    SkeletonGraphic() { RaycastTarget = false; }

    [[nodiscard]] float FigureScale() const override { return 1; }
    void Draw(DrawList& list, const Affine& placement, const Paint& paint) override;

    void Describe(Fields& fields) override;
    void Validate() const override;

private:
    void OnRunningChanged() override;
};
}
