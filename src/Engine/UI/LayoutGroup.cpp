/*
 * Gives layout groups their shared steps: choosing the children that take part, measuring them,
 * aligning content within the padding and placing a child. Offsets run from the left or top edge,
 * and Place alone turns them into local positions, where y points up.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/UiParts.h"

namespace Engine
{
void ParseField(Padding& value, std::string_view text, ReadContext& context)
{
    std::vector<int> sides;
    ParseField(sides, text, context);
    // A single number serves all four sides; an empty list, or two or three numbers, fails below.
    if (sides.size() == 1)
        sides.resize(4, int(sides[0]));
    if (sides.size() != 4)
        throw Error("\"{}\" is not one or four numbers", text);
    value = {sides[0], sides[1], sides[2], sides[3]};
}

void LayoutGroup::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("padding", Padding)("align", ChildAlignment);
}

std::vector<RectTransform*> LayoutGroup::Members() const
{
    std::vector<RectTransform*> members;
    for (Transform* child : GetTransform().Children())
    {
        if (!child->IsActive() || !child->AsRect())
            continue;
        if (const UiParts parts(*child); !parts.Element || !parts.Element->IgnoreLayout)
            members.push_back(child->AsRect());
    }
    return members;
}

// A group arranges before its children's fitters run, so it must work out the fitted size in
// advance, or it would place them by the old one.
float LayoutGroup::OwnSize(const RectTransform& child, int axis)
{
    const UiParts parts(child);
    return parts.Fitter && parts.Fitter->Fits(axis) ? Layout::PreferredSize(child, axis) : child.Size()[axis];
}

float LayoutGroup::AlignedStart(int axis, float size) const
{
    // With a width of 300, padding of 10 on both sides and content of 180, spare is 100, and a
    // share of 0.5 starts at 60. Content that is too large makes spare negative.
    const float spare = GetRect().Size()[axis] - Padding.Total(axis) - size;
    return Padding.Leading(axis) + spare * LeadingShare(ChildAlignment)[axis];
}

void LayoutGroup::Place(RectTransform& child, int axis, float offset, float size) const
{
    Vector2 sizes = child.Size();
    sizes[axis] = size;
    if (sizes != child.Size())
        child.SetSize(sizes);

    const Rect frame = GetRect().LocalRect();
    const float extent = size * std::abs(child.LocalScale()[axis]);
    // For y, a frame top of 50, an offset of 10 and an extent of 20 put the lower edge at 20; a
    // pivot of 0.5 then gives position 30.
    const float min = axis == 0 ? frame.Min.x + offset : frame.Max.y - offset - extent;
    Vector3 position = child.LocalPosition();
    position[axis] = min + extent * child.Pivot()[axis];
    if (position != child.LocalPosition())
        child.SetLocalPosition(position);
}
}
