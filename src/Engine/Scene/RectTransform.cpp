/*
 * Places a rectangle relative to its parent's. The anchors pick a span of the parent's rectangle,
 * to which the size delta and the anchored position are added. Setters store their value and call
 * `FitToParent`, which passes a change of size on to the children and then to the components.
 */
#include "Engine/Scene/RectTransform.h"

namespace Engine
{
void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    _anchors = {min, max};
    FitToParent();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    _pivot = pivot;
    FitToParent();
    // A new pivot normally leaves the size as it was, so `FitToParent` stops short of the
    // children.
    FitChildren();
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    _anchoredPosition = position;
    FitToParent();
}

void RectTransform::SetSizeDelta(Vector2 delta)
{
    _sizeDelta = delta;
    FitToParent();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max)
{
    // Offsets of 10 and -10 with a pivot of 0.5 give a delta of -20 and a position of 0: an inset
    // of 10 on both sides.
    _sizeDelta = max - min;
    SetAnchoredPosition(min + _sizeDelta * _pivot);
}

bool RectTransform::Covers(Vector2 point, float padding) const
{
    const Rect area{LocalRect().Min - padding, LocalRect().Max + padding};
    // A transform scaled to nothing has no inverse, so the determinant is tested first.
    return LocalToWorld().Determinant() != 0 && area.Contains(LocalToWorld().Inverse().Point(point));
}

void RectTransform::SetLocalPosition(const Vector3& position)
{
    // Solves the sum in `FitToParent` for the anchored position, so that a later fit keeps the
    // object here.
    _anchoredPosition = Vector2(position) - AnchorSpan().At(_pivot);
    Transform::SetLocalPosition(position);
}

void RectTransform::CopyPlacement(const Transform& source)
{
    Transform::CopyPlacement(source);
    const auto& rect = static_cast<const RectTransform&>(source);
    _anchors = rect._anchors;
    _pivot = rect._pivot;
    _anchoredPosition = rect._anchoredPosition;
    _sizeDelta = rect._sizeDelta;
    _size = rect._size;
}

void RectTransform::FitToParent()
{
    const Rect span = AnchorSpan();
    // Calls the base version, as the override would work out the anchored position anew.
    Transform::SetLocalPosition({span.At(_pivot) + _anchoredPosition, LocalPosition().z});

    // Anchors 0 and 1 in a parent 400 wide, with a delta of -20, give 380.
    const Vector2 size = span.Size() + _sizeDelta;
    if (std::exchange(_size, size) == size)
        return;
    FitChildren();
    for (const auto& component : Owner().Components())
        if (component->_created)
            component->OnResize();
}

Rect RectTransform::AnchorSpan() const
{
    const RectTransform* parent = _holder ? _holder->AsRect() : nullptr;
    const Rect frame = parent ? parent->LocalRect() : Rect{};
    return {frame.At(_anchors.Min), frame.At(_anchors.Max)};
}

void RectTransform::FitChildren()
{
    for (Transform* child : Children())
        child->FitToParent();
}
}
