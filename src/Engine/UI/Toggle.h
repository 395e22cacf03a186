#pragma once

#include "Engine/UI/Button.h"

namespace Engine
{
/// A button that each click switches on or off.
class Toggle final : public Button
{
public:
    Signal<bool> OnValueChanged;

    [[nodiscard]] bool IsOn() const { return _isOn; }
    void SetOn(bool on);  ///< Signals a change.

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void Click() override;
    void ShowValue();

    bool _isOn = false;
    Ref<Transform> _mark;  ///< Active while on.
};
}
