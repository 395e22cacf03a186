/*
 * Relays "Send" clip events and, by comparing the animator's state on each update with the last
 * one reported, announces state changes.
 */
#include "Frameworks/Velkor/Components/AnimatorController.h"

namespace Velkor
{
void AnimatorController::OnClipEvent(const ClipEvent& event)
{
    if (event.Name == "Send")
        Invoke(OnReceiveEvent, event.Argument);
}

void AnimatorController::OnCreate()
{
    _animator = TryGet<Animator>();
    if (_animator)
        _states = _animator->ClipNames();
}

void AnimatorController::OnUpdate()
{
    if (!_animator || _animator->CurrentState() == _state)
        return;
    const auto known = std::ranges::find(_states, _animator->CurrentState());
    // A state outside the clip names is skipped and not remembered, so going from A through it
    // back to A reports nothing.
    if (known == _states.end())
        return;
    Invoke(OnStateChange, _state, *known);
    _state = *known;
}

void AnimatorController::OnDestroy()
{
    OnReceiveEvent = nullptr;
    OnStateChange = nullptr;
    _animator = nullptr;
}
}
