#pragma once

#include "Frameworks/Velkor/_Common/Args.h"

namespace Velkor::FSM
{
class IState
{
public:
    virtual ~IState() = default;

    /// Loads what the state needs, and calls `callback` once when it is ready.
    virtual void OnPerformInitialization(Action callback) = 0;
    virtual void OnEnter(const Args& args) = 0;
    virtual void OnUpdate() = 0;
    virtual void OnExit() = 0;
};

class BaseState : public IState
{
public:
    void OnPerformInitialization(Action callback) override { Invoke(std::move(callback)); }
    void OnEnter(const Args& /*args*/) override {}
    void OnUpdate() override {}
    void OnExit() override {}
};
}
