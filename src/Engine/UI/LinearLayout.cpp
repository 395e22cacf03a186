/*
 * Lines children up in a row or column, handling the axis of the line and the axis across it
 * separately. Along the line, sizes and gaps add up and spare room goes out by weight; across it,
 * children are sized and aligned independently. SizeOf feeds both the preferred size and the
 * arranging along the line, so the two agree on how much room is wanted.
 */
#include "Engine/UI/LinearLayout.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/UiParts.h"

namespace Engine
{
namespace
{
float ScaleOf(const RectTransform& child, int axis)
{
    return std::abs(child.LocalScale()[axis]);
}

float WeightOf(const RectTransform& child, int axis)
{
    const UiParts parts(child);
    return parts.Element ? parts.Element->Flexible[axis] : 0;
}
}

void LinearLayout::Arrange(int axis)
{
    RunsAlong(axis) ? ArrangeAlong(axis) : ArrangeAcross(axis);
}

float LinearLayout::PreferredSize(int axis) const
{
    const std::vector<RectTransform*> members = Members();
    // There is one gap fewer than members; an empty group must skip this, as the unsigned count
    // would wrap around.
    float size = RunsAlong(axis) && !members.empty() ? Spacing * static_cast<float>(members.size() - 1) : 0;
    for (const RectTransform* child : members)
    {
        const float extent = SizeOf(*child, axis) * ScaleOf(*child, axis);
        size = RunsAlong(axis) ? size + extent : std::max(size, extent);
    }
    return size + Padding.Total(axis);
}

void LinearLayout::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields("vertical", Vertical)("spacing", Spacing)("sizes", SizesChildren)("stretches", StretchesChildren);
}

float LinearLayout::SizeOf(const RectTransform& child, int axis) const
{
    const bool decides = RunsAlong(axis) ? SizesChildren : StretchesChildren;
    // When the group does not decide the size, the child keeps its own, or the one its fitter will
    // give it.
    return decides ? Layout::PreferredSize(child, axis) : OwnSize(child, axis);
}

void LinearLayout::ArrangeAlong(int axis)
{
    const std::vector<RectTransform*> members = Members();
    float weights = 0;
    for (const RectTransform* child : members)
        weights += SizesChildren ? WeightOf(*child, axis) : 0;

    const float wanted = PreferredSize(axis);
    // A width of 300, sizes 50 and 100, spacing 10 and weights 1 and 3 leave 140 spare: shares of
    // 35 and 105 make 85 and 205, which fill the group when unscaled and unpadded. Negative spare
    // shrinks children by the same weights.
    const float spare = weights > 0 ? GetRect().Size()[axis] - wanted : 0;
    // With weights the content fills the padded room, so the alignment adds nothing; without them
    // it places the line.
    float offset = AlignedStart(axis, wanted + spare - Padding.Total(axis));
    for (RectTransform* child : members)
    {
        const float share = weights > 0 ? spare * WeightOf(*child, axis) / weights : 0;
        // Shrinking stops at zero, so a size cannot turn negative.
        const float size = std::max(SizeOf(*child, axis) + share, 0.0f);
        Place(*child, axis, offset, size);
        offset += size * ScaleOf(*child, axis) + Spacing;
    }
}

void LinearLayout::ArrangeAcross(int axis)
{
    for (RectTransform* child : Members())
    {
        // The stretched size is the one before scaling, while alignment goes by the scaled size.
        const float size = StretchesChildren ? GetRect().Size()[axis] - Padding.Total(axis) : OwnSize(*child, axis);
        Place(*child, axis, AlignedStart(axis, size * ScaleOf(*child, axis)), size);
    }
}
}
