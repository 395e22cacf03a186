#pragma once

#include "Frameworks/Velkor/Behaviour/Manager.h"
#include "Frameworks/Velkor/FSM/BaseState.h"

namespace Velkor::FSM
{
/// Owns one state of each registered class, and steps the current one.
class FSMManager final : public Manager<FSMManager>
{
public:
    using Manager::Manager;

    template <std::derived_from<IState> T>
    void Register()
    {
        if (!FindState(typeid(T)))
            _states.push_back(std::make_unique<T>());
    }

    /// Prepares the states one after another, in registration order.
    void PerformInitialization();

    /// Leaves the current state, even when it is the `T`, and enters the `T`: both inside this call.
    template <std::derived_from<IState> T>
    void ChangeTo(Args args = {})
    {
        ChangeTo(typeid(T), std::move(args));
    }

    /// Null before the first change.
    [[nodiscard]] IState* GetCurrent() const { return _currentState; }

    template <std::derived_from<IState> T>
    [[nodiscard]] bool IsCurrent() const
    {
        return dynamic_cast<T*>(_currentState) != nullptr;
    }

    void Update() override;

private:
    [[nodiscard]] IState* FindState(const std::type_info& type) const;
    void ChangeTo(const std::type_info& type, Args args);

    std::vector<std::unique_ptr<IState>> _states;
    IState* _currentState = nullptr;
};
}
