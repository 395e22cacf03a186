#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace Engine
{
enum class GridCorner
{
    UpperLeft,
    UpperRight,
    LowerLeft,
    LowerRight,
};

enum class GridAxis
{
    Horizontal,
    Vertical,
};

enum class GridConstraint
{
    Flexible,
    FixedColumnCount,
    FixedRowCount,
};

constexpr auto EnumNames(GridCorner)
{
    return "UpperLeft UpperRight LowerLeft LowerRight";
}

constexpr auto EnumNames(GridAxis)
{
    return "Horizontal Vertical";
}

constexpr auto EnumNames(GridConstraint)
{
    return "Flexible FixedColumnCount FixedRowCount";
}

/// Cells of one size. A child that is scaled keeps its own size, and lies in the middle of its cell.
class GridLayout final : public LayoutGroup
{
public:
    Vector2 CellSize{100};
    Vector2 Spacing{0};
    GridCorner StartCorner = GridCorner::UpperLeft;
    GridAxis StartAxis = GridAxis::Horizontal;  ///< The direction that fills first.
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 1;
    bool AlignsShortLine = false;  ///< A last line that is not full is aligned by itself, and leaves the columns.

    void Arrange(int axis) override;
    [[nodiscard]] float PreferredSize(int axis) const override;
    void Describe(Fields& fields) override;

private:
    /// The columns and rows that `count` cells take.
    [[nodiscard]] glm::ivec2 Shape(int count) const;
    [[nodiscard]] float Span(int axis, int cells) const;
};
}
