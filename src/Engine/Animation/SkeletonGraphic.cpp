/*
 * Fits a skeleton into the UI: the graphic supplies placement and paint, the skeleton the pieces,
 * and fields, validation and running state go to both bases in turn.
 */
#include "Engine/Animation/SkeletonGraphic.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Fields.h"

namespace Engine
{
void SkeletonGraphic::Draw(DrawList& list, const Affine& placement, const Paint& paint)
{
    DrawPieces(list, placement, paint);
}

void SkeletonGraphic::Describe(Fields& fields)
{
    Graphic::Describe(fields);
    DescribeSkeleton(fields);
}

void SkeletonGraphic::Validate() const
{
    Graphic::Validate();
    ValidateSkeleton();
}

void SkeletonGraphic::OnRunningChanged()
{
    Graphic::OnRunningChanged();
    SetRunning(IsRunning());
}
}
