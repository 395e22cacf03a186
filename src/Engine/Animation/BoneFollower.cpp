/*
 * Moves its object onto a point of a skeleton's bone in the late update. Validate establishes that
 * the figure and the bone exist, and the update relies on that.
 */
#include "Engine/Animation/BoneFollower.h"

#include "Engine/Animation/Skeleton.h"
#include "Engine/Scene/Fields.h"

namespace Engine
{
void BoneFollower::Describe(Fields& fields)
{
    Script::Describe(fields);
    fields("skeleton", _skeleton)("bone", _bone)("offset", _offset);
}

void BoneFollower::Validate() const
{
    const Figure* figure = _skeleton->Get<Skeleton>().GetFigure();
    if (!figure || figure->FindBone(_bone) < 0)
        throw Error("There is no bone \"{}\"", _bone);
}

void BoneFollower::OnLateUpdate()
{
    const Skeleton& skeleton = _skeleton->Get<Skeleton>();
    const Figure& figure = *skeleton.GetFigure();
    const int bone = figure.FindBone(_bone);
    // The point goes from the figure's units to the skeleton object's local space by the scale,
    // and to the world below. A pivot of (0, 10) and an offset of (0, 2) ask for the rest point
    // (0, 12). The object's own z is kept, so its depth doesn't change.
    const Vector2 point = skeleton.BonePoint(bone, figure.Bones[bone].Pivot + _offset) * skeleton.FigureScale();

    Transform& transform = GetTransform();
    transform.SetPosition({_skeleton->LocalToWorld().Point(point), transform.Position().z});
}
}
