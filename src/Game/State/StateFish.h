#pragma once

#include "Frameworks/Velkor/FSM/BaseState.h"
#include "Game/Common.h"

namespace Game
{
/// The fishing scene. Entered with no arguments.
class StateFish final : public BaseState
{
public:
    static constexpr std::string_view SCENE_AB = "Scenes/Fish/Fish.scene";
    static constexpr std::string_view SCENE_NAME = "Fish";

    void OnPerformInitialization(Action callback) override;
    void OnEnter(const Args& args) override;
    void OnUpdate() override;
    void OnExit() override;

    // TODO(FishField): private: std::unique_ptr<FishField> _clientField;
};
}
