#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Game/Common.h"

// What the states' preparations share.
namespace Game
{
/// Adds a state's share to the loading bar, then calls back. The four shares must add up to exactly 1 as floats.
void FinishPreparation(float share, Action callback);

/// Adds a scene to those that are loaded, makes it the active one, and hands over its object "Root".
void LoadSceneRoot(std::string_view archive, std::string_view name, std::function<void(SceneObject&)> callback);
}
