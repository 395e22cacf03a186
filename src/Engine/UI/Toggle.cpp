/*
 * Flips a stored state on each click, and shows the mark to match before it signals.
 */
#include "Engine/UI/Toggle.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{
void Toggle::SetOn(bool on)
{
    if (std::exchange(_isOn, on) == on)
        return;
    ShowValue();
    OnValueChanged(on);
}

void Toggle::Describe(Fields& fields)
{
    Button::Describe(fields);
    fields("on", _isOn)("mark", _mark);
}

void Toggle::OnCreate()
{
    ShowValue();
}

void Toggle::Click()
{
    // The state changes first, so the base click already finds the new one.
    SetOn(!_isOn);
    Button::Click();
}

void Toggle::ShowValue()
{
    if (_mark)
        _mark->SetActive(_isOn);
}
}
