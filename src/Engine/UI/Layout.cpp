/*
 * Sizes and places a tree of objects from the top down, the whole tree for x and then again for y.
 * PreferredSize looks the other way: a fitter or group asks it for a size, and a nested layout
 * group may in turn ask its own children.
 */
#include "Engine/UI/Layout.h"

#include "Engine/Scene/Fields.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/UiParts.h"

namespace Engine
{
namespace
{
void Arrange(Transform& object, int axis)
{
    const UiParts parts(object);
    // The fitter goes before the group, which arranges its children within the new size; the
    // children follow last, as their own layouts depend on the size given here.
    if (parts.Fitter && parts.Fitter->Fits(axis))
    {
        RectTransform& rect = object.GetRect();
        Vector2 size = rect.Size();
        size[axis] = Layout::PreferredSize(rect, axis);
        if (size != rect.Size())
            rect.SetSize(size);
    }
    if (parts.Layout)
        parts.Layout->Arrange(axis);
    for (Transform* child : object.Children())
        if (child->IsActive())
            Arrange(*child, axis);
}
}

void Layout::Rebuild(Transform& root)
{
    Arrange(root, 0);
    Arrange(root, 1);
}

void Layout::RebuildShown(Transform& root)
{
    const UiParts parts(root);
    if (parts.HasDisabledCanvas)
        return;
    // The search stops at the first fitter or group, because Rebuild already covers everything
    // below it.
    if (parts.Fitter || parts.Layout)
    {
        Rebuild(root);
        return;
    }
    for (Transform* child : root.Children())
        if (child->IsActive())
            RebuildShown(*child);
}

float Layout::PreferredSize(const RectTransform& rect, int axis)
{
    const UiParts parts(rect);
    float size = rect.Size()[axis];
    // A preferred size of 0 counts as a wish; only a negative one falls through to the group or
    // graphic.
    if (parts.Element && parts.Element->PreferredSize[axis] >= 0)
        size = parts.Element->PreferredSize[axis];
    else if (parts.Layout)
        size = parts.Layout->PreferredSize(axis);
    else if (parts.Graphic)
        size = parts.Graphic->PreferredSize(axis);

    if (!parts.Element)
        return size;
    if (parts.Element->MaxSize[axis] > 0)
        size = std::min(size, parts.Element->MaxSize[axis]);
    // The minimum is applied last and wins over the maximum: with a minimum of 50 and a maximum of
    // 30 the result is 50.
    return std::max(size, parts.Element->MinSize[axis]);
}

void LayoutElement::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("ignore", IgnoreLayout)("min", MinSize)("max", MaxSize)("preferred", PreferredSize)("flexible", Flexible);
}

void ContentSizeFitter::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("width", FitsWidth)("height", FitsHeight);
}
}
