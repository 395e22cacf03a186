/*
 * Turns a press or drag along the track into a value, and a value into anchors for the fill and
 * handle. Every change of value or maximum goes through SetValue, which clamps, redraws and then
 * signals.
 */
#include "Engine/UI/Slider.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{
void Slider::SetValue(float value)
{
    // The inner max keeps the upper bound from falling below the lower, which std::clamp does not
    // allow.
    const float before = std::exchange(_value, std::clamp(value, 0.0f, std::max(_maxValue, 0.0f)));
    const float share = _maxValue > 0 ? _value / _maxValue : 0;
    if (_fill)
    {
        _fill->SetAnchors(_fill->AnchorMin(), {share, _fill->AnchorMax().y});
        _fill->SetActive(share > 0);
    }
    if (_handle)
        _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
    // The parts are already in place when listeners run.
    if (_value != before)
        OnValueChanged(_value);
}

void Slider::SetMaxValue(float maxValue)
{
    _maxValue = maxValue;
    SetValue(_value);
}

void Slider::OnDrag(const PointerEvent& event)
{
    const RectTransform& track = _fill ? _fill->Parent()->GetRect() : GetRect();
    if (!Interactable || track.Width() <= 0)
        return;
    // On a track 200 wide with a maximum of 10, a point 50 from the left edge gives 2.5.
    const float x = track.InverseTransformPoint({event.Position, 0}).x - track.LocalRect().Min.x;
    SetValue(x / track.Width() * _maxValue);
}

void Slider::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("value", _value)("max", _maxValue)("fill", _fill)("handle", _handle)("interactable", Interactable);
}
}
