/*
 * Declares the state that owns the fishing field, naming the field's type without including it.
 */
#pragma once

#include "Frameworks/Velkor/FSM/BaseState.h"
#include "Game/Common.h"

#include <memory>

namespace Game
{
namespace Fish
{
class FishField;
}

/// The fishing scene. Entered with no arguments.
class StateFish final : public BaseState
{
public:
    static constexpr std::string_view SCENE_AB = "Scenes/Fish/Fish.scene";
    static constexpr std::string_view SCENE_NAME = "Fish";

    StateFish();
    ~StateFish() override;

    void OnPerformInitialization(Action callback) override;
    void OnEnter(const Args& args) override;
    void OnUpdate() override;
    void OnExit() override;

private:
    // Null until the scene has loaded in OnPerformInitialization; the other overrides use it
    // without a check, so they must come after.
    std::unique_ptr<Fish::FishField> _clientField;
};
}
