#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine
{
/// A value from 0 to a maximum, shown by how much of its parent's width the fill covers.
class Slider final : public Component, public IPointerHandler, public IDragHandler
{
public:
    Signal<float> OnValueChanged;
    bool Interactable = false;

    [[nodiscard]] float Value() const { return _value; }
    [[nodiscard]] float MaxValue() const { return _maxValue; }

    /// These keep the value in range, and signal a change.
    void SetValue(float value);
    void SetMaxValue(float maxValue);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { SetValue(_value); }

    float _value = 0;
    float _maxValue = 1;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};
}
