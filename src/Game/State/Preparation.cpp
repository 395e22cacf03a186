/*
 * Gives the states two steps of their preparation: loading a scene and reporting progress. The
 * root object is handed over once the scene has loaded, so work on it belongs in the callback.
 */
#include "Game/State/Preparation.h"

#include "Engine/Scene/Scene.h"
#include "Frameworks/Velkor/ABSystem/ABManager.h"
#include "Frameworks/Velkor/EventBus/EventManager.h"
#include "Game/Events/LoadingEvent.h"

namespace Game
{
void FinishPreparation(float share, Action callback)
{
    // The bar moves before the callback, which may start further work.
    EventManager::Instance().Trigger(LoadingEvent(share));
    Invoke(std::move(callback));
}

void LoadSceneRoot(std::string_view archive, std::string_view name, std::function<void(SceneObject&)> callback)
{
    const auto onScene = [callback = std::move(callback)](const Scene& scene) {
        // Looks at the top-level objects alone; a deeper "Root" does not count, and without a
        // match the load throws.
        const auto root = std::ranges::find(scene.Roots(), "Root", &Transform::Name);
        if (root == scene.Roots().end())
            throw Error("The scene {} has no Root", scene.Name());
        callback((*root)->Owner());
    };
    ABManager::Instance().LoadSceneAsync(std::string(archive), std::string(name), onScene, /*additive=*/true,
                                         /*focus=*/true);
}
}
