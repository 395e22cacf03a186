#pragma once

#include "Engine/UI/LayoutGroup.h"

namespace Engine
{
/// A row, or a column from the top down. Children take the room of their scaled size.
class LinearLayout final : public LayoutGroup
{
public:
    bool Vertical = false;
    float Spacing = 0;
    bool SizesChildren = false;      ///< Along the line, children get their preferred size and a share of the rest.
    bool StretchesChildren = false;  ///< Across the line, children fill the group.

    void Arrange(int axis) override;
    [[nodiscard]] float PreferredSize(int axis) const override;
    void Describe(Fields& fields) override;

private:
    [[nodiscard]] bool RunsAlong(int axis) const { return Vertical == (axis == 1); }
    [[nodiscard]] float SizeOf(const RectTransform& child, int axis) const;
    void ArrangeAlong(int axis);
    void ArrangeAcross(int axis);
};
}
