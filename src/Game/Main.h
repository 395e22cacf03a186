#pragma once

#include "Engine/Scene/Script.h"
#include "Game/Common.h"

namespace Engine
{
class Text;
}

namespace Game
{
/// The application object. It makes the managers, leads from the splash to the loading state, and steps the game.
class Main final : public Script
{
private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnPause(bool paused) override;

    void ShowSplash(const Transform& canvas);

    /// Waits for the player's consent where the build asks for it, then calls `Setup`.
    void StatePlatform();

    /// Puts the archives in place and enters the loading state. When that fails, the splash stays.
    void Setup();
    void OnLoadingFish();

    Ref<SceneObject> _splash;
    Ref<Text> _initText;
};
}
