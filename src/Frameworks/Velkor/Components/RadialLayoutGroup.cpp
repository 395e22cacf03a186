/*
 * Places children on an arc, in one of two ways chosen by the column of the alignment. A side
 * column steps from the start angle in one direction and counts inactive children; the middle
 * column spreads only the active ones around the start angle. Both turn a number of steps into a
 * position through `OnArc`.
 */
#include "Frameworks/Velkor/Components/RadialLayoutGroup.h"

#include "Engine/Scene/Fields.h"

namespace Velkor
{
void RadialLayoutGroup::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields("distance", Distance)("paddingAngle", PaddingAngle)("startAngle", StartAngle);
}

void RadialLayoutGroup::CalculateRadial() const
{
    if (const int side = ColumnOf(ChildAlignment) - 1; side != 0)
        CalculateSide(static_cast<float>(side));
    else
        CalculateCenter();
}

void RadialLayoutGroup::CalculateSide(float side) const
{
    const RectTransform& rect = GetRect();
    const Vector3 centre = rect.LocalPosition() + Vector3(side * rect.Width(), rect.Height(), 0);
    // With a start angle of 90 and a padding of 10, the right side gives 90, 80, 70 and the left
    // side 90, 100, 110.
    for (int i = 0; i < rect.ChildCount(); ++i)
        rect.ChildAt(i).SetLocalPosition(centre + OnArc(-side * static_cast<float>(i)));
}

void RadialLayoutGroup::CalculateCenter() const
{
    std::vector<Transform*> active;
    std::ranges::copy_if(GetTransform().Children(), std::back_inserter(active), &Transform::IsActive);

    // Three children get steps -1, 0, 1; four get -1.5, -0.5, 0.5, 1.5.
    float steps = (1 - static_cast<float>(active.size())) / 2;
    for (Transform* child : active)
    {
        // Halves are exact in a float, so the comparison with 0 holds for the middle child of an
        // odd count.
        if (RectTransform* middle = child->AsRect(); middle && steps == 0)
        {
            middle->SetPivot(Vector2(0.5f));
            middle->SetAnchors(Vector2(0.5f), Vector2(0.5f));
        }
        child->SetLocalPosition(OnArc(steps++));
    }
}

Vector3 RadialLayoutGroup::OnArc(float steps) const
{
    const Vector2 direction = Direction(StartAngle + PaddingAngle * steps);
    // At distance 100, angle 0 gives (0, -100) and angle 90 gives (100, 0).
    return {Distance * direction.y, -Distance * direction.x, 0};
}
}
