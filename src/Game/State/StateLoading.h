#pragma once

#include "Frameworks/Velkor/FSM/BaseState.h"
#include "Game/Common.h"

namespace Game
{
/// The loading screen, from the archives being in place to the login. Entered with no arguments.
class StateLoading final : public BaseState
{
public:
    void OnPerformInitialization(Action callback) override;
    void OnEnter(const Args& args) override;
    void OnExit() override;
};
}
