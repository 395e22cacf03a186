#pragma once

#include "Engine/UI/InputField.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor
{
/// Joins an input field to the mini-game's own keyboard. Android has the system's, so there it does nothing.
class WXInput final : public Component, public IPointerHandler
{
public:
    void OnPointerClick(const PointerEvent&) override { ShowKeyboard(); }
    void OnPointerExit(const PointerEvent&) { HideKeyboard(); }
    void ShowKeyboard() {}
    void HideKeyboard() {}

    bool IsShowKeyboard = false;

private:
    void OnCreate() override { _input = TryGet<InputField>(); }

    Ref<InputField> _input;
};
}
