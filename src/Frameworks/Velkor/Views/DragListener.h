#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/UI/PointerEvent.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor::UI
{
/// Listens in on the drags of its object: true at each step, false at the end.
class DragListener final : public Component, public IDragHandler
{
public:
    void SetOnDrag(std::function<void(bool isDrag)> callback) { _onDrag = std::move(callback); }

    void OnDrag(const PointerEvent& /*event*/) override { Invoke(_onDrag, true); }
    void OnEndDrag(const PointerEvent& /*event*/) override { Invoke(_onDrag, false); }

private:
    std::function<void(bool)> _onDrag;
};
}
