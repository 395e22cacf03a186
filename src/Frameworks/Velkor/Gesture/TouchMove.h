#pragma once

#include "Engine/Scene/Script.h"
#include "Engine/UI/PointerEvent.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor::Gesture
{
/// Tells clicks, long touches and drags on its own UI object apart. A release raises exactly one of `OnUp`,
/// `OnLongTouch` and `OnClick`. A delta is measured from where the pointer went down.
class TouchMove final : public Script, public IPointerHandler, public IDragHandler
{
public:
    static constexpr float LONG_TOUCH_TIME = 0.7f;  ///< Real seconds.

    Signal<const PointerEvent&> OnDown;
    Signal<> OnClick;
    Signal<const Vector3&, bool> OnLongTouch;  ///< The down position; true as it begins, false at its release.
    Signal<const PointerEvent&, const Vector3&> OnStartMove;
    Signal<const PointerEvent&, const Vector3&> OnMove;
    Signal<const PointerEvent&> OnUp;  ///< After a drag.

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnUpdate() override;

    bool _isDown = false;
    bool _isDrag = false;
    bool _isLongTouch = false;
    Vector3 _downPosition{0};
    float _time = 0;
};
}
