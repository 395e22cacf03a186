/*
 * Lays children out in equal cells, one axis per call. Shape turns the member count into columns
 * and rows, Span turns a number of cells into a length, and Arrange combines them with the
 * alignment and placement of the base class. A flexible grid that fills rows first wraps by its
 * current width, so the width pass must come before the height pass.
 */
#include "Engine/UI/GridLayout.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{
void GridLayout::Arrange(int axis)
{
    const std::vector<RectTransform*> members = Members();
    const glm::ivec2 shape = Shape(static_cast<int>(members.size()));
    const int along = StartAxis == GridAxis::Horizontal ? 0 : 1;
    // Offsets run from the left and top edges, so a corner on the right mirrors x and a lower
    // corner mirrors y.
    const bool mirrored = StartCorner == GridCorner::LowerRight ||
                          StartCorner == (axis == 0 ? GridCorner::UpperRight : GridCorner::LowerLeft);

    for (int i = 0; i < std::ssize(members); ++i)
    {
        // The remainder is the place within a line, the quotient the line itself. The divisor is
        // zero only without members, when the loop does not run.
        const int place = axis == along ? i % shape[along] : i / shape[along];
        // Along the line, i - place is the line's first member. With five members in rows of
        // three, member 4 has place 1, so the rest is 5 - 3 = 2 and a short line spans two cells.
        const int rest = static_cast<int>(members.size()) - (i - place);
        const int cells = AlignsShortLine && axis == along ? std::min(shape[axis], rest) : shape[axis];
        const float start = AlignedStart(axis, Span(axis, cells));
        const auto cell = static_cast<float>(mirrored ? cells - 1 - place : place);
        RectTransform& child = *members[i];
        const float scale = std::abs(child.LocalScale()[axis]);
        const float size = scale == 1 ? CellSize[axis] : child.Size()[axis];
        Place(child, axis, start + cell * (CellSize[axis] + Spacing[axis]) + (CellSize[axis] - size * scale) / 2, size);
    }
}

float GridLayout::PreferredSize(int axis) const
{
    return Span(axis, Shape(static_cast<int>(Members().size()))[axis]) + Padding.Total(axis);
}

void GridLayout::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields("cell", CellSize)("spacing", Spacing)("corner", StartCorner)("axis", StartAxis);
    fields("constraint", Constraint)("count", ConstraintCount)("alignsShortLine", AlignsShortLine);
}

glm::ivec2 GridLayout::Shape(int count) const
{
    int fixed = Constraint == GridConstraint::FixedRowCount ? 1 : 0;
    int cells = ConstraintCount;
    if (Constraint == GridConstraint::Flexible)
    {
        fixed = StartAxis == GridAxis::Horizontal ? 0 : 1;
        // One spacing is added because the last cell has none after it: a width of 320 with cells
        // of 100 and spacing 10 gives 330 / 110 = 3 columns.
        const float room = GetRect().Size()[fixed] - Padding.Total(fixed) + Spacing[fixed];
        cells = static_cast<int>(room / std::max(CellSize[fixed] + Spacing[fixed], 1.0f));
    }

    // A short line keeps its full length, so that cells stay in their columns as a list scrolls.
    glm::ivec2 shape(std::max(cells, 1));
    // Rounds up, so seven cells in three columns take three rows; no cells take none.
    shape[1 - fixed] = (count + shape[fixed] - 1) / shape[fixed];
    return shape;
}

float GridLayout::Span(int axis, int cells) const
{
    return cells == 0 ? 0 : static_cast<float>(cells) * (CellSize[axis] + Spacing[axis]) - Spacing[axis];
}
}
