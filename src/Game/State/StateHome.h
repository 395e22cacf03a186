#pragma once

#include "Frameworks/Velkor/FSM/BaseState.h"
#include "Game/Common.h"

namespace Game
{
/// The home screens. Entered with {std::string tab}: "Level", "Pet", "Shop" or "Talent".
class StateHome final : public BaseState
{
public:
    void OnPerformInitialization(Action callback) override;
    void OnEnter(const Args& args) override;
    void OnExit() override;
};
}
