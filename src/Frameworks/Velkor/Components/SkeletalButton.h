#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvent.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor::UI
{
/// A button drawn as the figure on its object, which has the clips "Idle" and "Enter".
class SkeletalButton final : public Component, public IPointerHandler
{
public:
    Signal<> OnClick;  ///< At every release, even away from the button, and outside the shared debounce.

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Validate() const override;

private:
    void OnCreate() override;
};
}
