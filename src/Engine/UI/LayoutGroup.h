#pragma once

#include "Engine/Core/Alignment.h"
#include "Engine/Scene/RectTransform.h"

namespace Engine
{
struct ReadContext;

struct Padding
{
    int Left = 0, Top = 0, Right = 0, Bottom = 0;

    [[nodiscard]] float Leading(int axis) const { return static_cast<float>(axis == 0 ? Left : Top); }
    [[nodiscard]] float Total(int axis) const { return static_cast<float>(axis == 0 ? Left + Right : Top + Bottom); }
};

/// "left top right bottom", or one number for all.
void ParseField(Padding& value, std::string_view text, ReadContext& context);

/// Places the children of its object.
class LayoutGroup : public Component
{
public:
    Engine::Padding Padding;
    Alignment ChildAlignment = Alignment::TopLeft;

    /// Called for axis 0 (x) and then for axis 1, in every frame in which the group is shown.
    virtual void Arrange(int axis) = 0;

    [[nodiscard]] virtual float PreferredSize(int axis) const { return GetRect().Size()[axis]; }

    void Describe(Fields& fields) override;

protected:
    /// The active children that do not ask to be ignored.
    [[nodiscard]] std::vector<RectTransform*> Members() const;

    /// The size that a child has, or that its own fitter is about to give it.
    [[nodiscard]] static float OwnSize(const RectTransform& child, int axis);

    /// Where content of that size begins within the padding, from the left or top edge.
    [[nodiscard]] float AlignedStart(int axis, float size) const;

    /// Gives a child its size, and puts its left or top edge, as scaled, `offset` from the group's.
    void Place(RectTransform& child, int axis, float offset, float size) const;
};
}
