#pragma once

#include "Engine/Scene/RectTransform.h"

namespace Engine
{
/// Whatever is shown is laid out at the end of every frame: all widths first, then all heights. Axis 0 is x.
class Layout
{
public:
    /// Lays out an object and all below it at once.
    static void Rebuild(Transform& root);

    /// The same, leaving out what lies under a disabled canvas.
    static void RebuildShown(Transform& root);

    /// What its layout element asks for, or else its layout group, or else its graphic; or else the size it has.
    [[nodiscard]] static float PreferredSize(const RectTransform& rect, int axis);
};

/// Tells the layout group above, or the fitter beside it, how to treat its object.
class LayoutElement final : public Component
{
public:
    bool IgnoreLayout = false;
    Vector2 MinSize{0};
    Vector2 MaxSize{0};         ///< 0 for no limit.
    Vector2 PreferredSize{-1};  ///< Negative for no wish.
    Vector2 Flexible{0};        ///< Its weight when a linear group that sizes its children shares out spare room.

    void Describe(Fields& fields) override;
};

/// Gives its object its preferred size.
class ContentSizeFitter final : public Component
{
public:
    bool FitsWidth = false;
    bool FitsHeight = false;

    [[nodiscard]] bool Fits(int axis) const { return axis == 0 ? FitsWidth : FitsHeight; }

    void Describe(Fields& fields) override;
};
}
