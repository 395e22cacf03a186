#pragma once

#include "Engine/Scene/SceneManager.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor::Utils
{
class SceneUtils
{
public:
    /// The first root of the active scene for which `condition(index, root)` holds.
    [[nodiscard]] static SceneObject* GetSceneObjectInCurrentScene(
        const std::function<bool(int, SceneObject&)>& condition)
    {
        int index = 0;
        for (const Transform* root : std::vector(SceneManager::ActiveScene().Roots()))
            if (condition(index++, root->Owner()))
                return &root->Owner();
        return nullptr;
    }
};
}
