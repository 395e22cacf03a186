/*
 * Keeps a rect laid over its target in each late update, and tells which touches fall on the
 * target itself.
 */
#include "Engine/UI/CutOut.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{
void CutOut::FitTo(RectTransform& target)
{
    _target = target;
    OnLateUpdate();
}

void CutOut::Describe(Fields& fields)
{
    Script::Describe(fields);
    fields("padding", Padding)("target", _target);
}

void CutOut::OnLateUpdate()
{
    RectTransform& rect = GetRect();
    if (!_target || !rect.Parent())
        return;

    const Rect area = rect.Parent()->LocalToWorld().Inverse().Bounds(_target->WorldRect());
    // With the pivot in the middle, the local position below is the centre of the area.
    rect.SetPivot(Vector2(0.5f));
    // With a padding of 10, a target of 100 x 50 gets 120 x 70.
    rect.SetSize(area.Size() + 2 * Padding);
    rect.SetLocalPosition({area.Center(), 0});
}

bool CutOutFilter::LetsThrough(Vector2 screenPoint) const
{
    // The padding is only for show: a neighbour of the target stays out of reach.
    return Target && Target->IsRunning() && Target->GetRect().Covers(screenPoint, -Target->Padding);
}

void CutOutFilter::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("target", Target);
}
}
