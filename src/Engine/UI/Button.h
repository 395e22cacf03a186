#pragma once

#include "Engine/Core/Signal.h"
#include "Engine/Scene/Script.h"
#include "Engine/UI/PointerEvent.h"

namespace Engine
{
/// Takes clicks on its rectangle, and on the graphics below it.
class Button : public Script, public IPointerHandler
{
public:
    Signal<> OnClick;
    bool Interactable = true;  ///< Otherwise it swallows touches and does nothing.
    float Sink = 0;            ///< The share by which its picture shrinks under a finger. Its touch area stays.

    /// How far down it is now, from 0 to 1.
    [[nodiscard]] float Depth() const { return _depth; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

protected:
    virtual void Click() { OnClick(); }

    void OnUpdate() override;
    void OnDisable() override;

private:
    bool _pressed = false;
    float _depth = 0;
};
}
