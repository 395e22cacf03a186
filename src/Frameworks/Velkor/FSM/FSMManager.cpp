/*
 * Looks up states by class, initialises them through the async manager, and moves between them. A
 * change runs the old state's exit, then the new state's enter; updates go to the current state
 * alone.
 */
#include "Frameworks/Velkor/FSM/FSMManager.h"

#include "Frameworks/Velkor/Async/AsyncManager.h"

namespace Velkor::FSM
{
void FSMManager::PerformInitialization()
{
    std::vector<AsyncForActions::ActionDelegate> steps;
    // The steps hold plain pointers, so the states must outlive them.
    for (const auto& state : _states)
        steps.emplace_back(std::bind_front(&IState::OnPerformInitialization, state.get()));
    AsyncManager::Instance().WaitActions(std::move(steps));
}

void FSMManager::Update()
{
    if (_currentState)
        _currentState->OnUpdate();
}

IState* FSMManager::FindState(const std::type_info& type) const
{
    // Compares the exact class: a state derived from `type` is not found.
    for (const auto& owned : _states)
        if (IState& state = *owned; typeid(state) == type)
            return &state;
    return nullptr;
}

void FSMManager::ChangeTo(const std::type_info& type, Args args)
{
    IState* next = FindState(type);
    if (!next)
        return Log::Warning("undefine [{}] state!", TypeName(type));

    if (_currentState)
        _currentState->OnExit();
    // Set before `OnEnter`, so a state that changes again from there is itself exited first.
    _currentState = next;
    args.SetReceiver(type);
    next->OnEnter(args);
}
}
