#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Common.h"

namespace Game
{
/// Gives its object the application object, `Main`, and removes itself.
class SetUp final : public Component
{
public:
    /// Makes the first scene's one object. A host calls this once, with the engine running.
    static void StartGame();

private:
    void OnCreate() override;
};
}
