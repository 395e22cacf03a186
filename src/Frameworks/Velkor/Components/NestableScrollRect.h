#pragma once

#include "Engine/UI/ScrollRect.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor::UI
{
/// A scroll view that hands a drag across its own axis to whatever takes drags above it.
class NestableScrollRect final : public ScrollRect
{
public:
    void OnPotentialDrag(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void SendToParent(void (IDragHandler::*hook)(const PointerEvent&), const PointerEvent& event) const;

    bool _routeToParent = false;
};
}
