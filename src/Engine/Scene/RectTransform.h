#pragma once

#include "Engine/Scene/Transform.h"

namespace Engine
{
/// A transform with a rectangle that hangs between two anchors, given as fractions of its parent's rectangle.
///
/// Its size is the distance between the anchors plus `SizeDelta`. Its pivot, a fraction of itself, is the origin of its
/// own space and lies at `AnchoredPosition` from the same fraction of the anchors' span.
class RectTransform final : public Transform
{
public:
    [[nodiscard]] Vector2 AnchorMin() const { return _anchors.Min; }
    [[nodiscard]] Vector2 AnchorMax() const { return _anchors.Max; }
    [[nodiscard]] Vector2 Pivot() const { return _pivot; }
    [[nodiscard]] Vector2 AnchoredPosition() const { return _anchoredPosition; }
    [[nodiscard]] Vector2 SizeDelta() const { return _sizeDelta; }

    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 pivot);
    void SetAnchoredPosition(Vector2 position);
    void SetSizeDelta(Vector2 delta);

    /// Places the bottom-left and top-right corners relative to their anchors.
    void SetOffsets(Vector2 min, Vector2 max);

    [[nodiscard]] Vector2 Size() const { return _size; }
    [[nodiscard]] float Width() const { return _size.x; }
    [[nodiscard]] float Height() const { return _size.y; }

    /// These keep the anchors.
    void SetSize(Vector2 size) { SetSizeDelta(size - AnchorSpan().Size()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().Width(), _sizeDelta.y}); }
    void SetHeight(float height) { SetSizeDelta({_sizeDelta.x, height - AnchorSpan().Height()}); }

    [[nodiscard]] Rect LocalRect() const { return {-_pivot * _size, (1.0f - _pivot) * _size}; }
    [[nodiscard]] Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    /// Whether a world point lies in the rectangle, widened by `padding` on every side.
    [[nodiscard]] bool Covers(Vector2 point, float padding = 0) const;

    void SetLocalPosition(const Vector3& position) override;
    [[nodiscard]] RectTransform* AsRect() override { return this; }

private:
    void CopyPlacement(const Transform& source) override;
    void FitToParent() override;

    /// The anchors in the parent's space.
    [[nodiscard]] Rect AnchorSpan() const;
    void FitChildren();

    Rect _anchors{Vector2(0.5f), Vector2(0.5f)};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition{0};
    Vector2 _sizeDelta{100};
    Vector2 _size{100};
};
}
