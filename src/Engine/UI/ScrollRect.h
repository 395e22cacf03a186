#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Script.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine
{
/// Moves its content behind a viewport by drags and the wheel. It coasts, and springs back from beyond the ends.
class ScrollRect : public Script, public IDragHandler, public IWheelHandler
{
public:
    bool Horizontal = false;
    bool Vertical = true;
    bool Elastic = true;              ///< Otherwise it stops dead at the ends.
    float DecelerationRate = 0.135f;  ///< The share of the velocity that is left after a second.
    Vector2 Velocity{0};              ///< Of the content's anchored position, in units a second.

    /// Before the late update of any frame in which the content has moved, by whatever means, or a size has changed.
    Signal<> OnValueChanged;

    [[nodiscard]] RectTransform& Content() const { return *_content; }
    [[nodiscard]] RectTransform& Viewport() const { return _viewport ? *_viewport : GetRect(); }
    void SetContent(RectTransform& content) { _content = content; }
    void SetViewport(RectTransform& viewport) { _viewport = viewport; }

    void StopMovement() { Velocity = Vector2(0); }

    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;
    void Describe(Fields& fields) override;
    void Validate() const override;

protected:
    void OnAnimate() override;
    void OnDisable() override;

private:
    [[nodiscard]] Vector2 Axes() const { return {Horizontal, Vertical}; }

    /// How far beyond its ends the content would be at an anchored position.
    [[nodiscard]] Vector2 Overshoot(Vector2 position) const;
    void Coast(float seconds);

    Ref<RectTransform> _content;
    Ref<RectTransform> _viewport;

    bool _dragging = false;
    Vector2 _grip{0};  ///< The content's position less the finger's.
    Vector2 _lastPosition{0};
    Vector2 _lastRange{0};
};
}
