/*
 * Keeps the open scenes in one shared state and holds back closing and destruction until the frame
 * ends. Close and DestroyLater just queue what has to go; EndFrame closes scenes first, then
 * destroys objects and components. The queues hold references that are tested before use, so a
 * thing that is queued twice or already gone is passed over.
 */
#include "Engine/Scene/SceneManager.h"

#include "Engine/Scene/Template.h"

namespace Engine
{
namespace
{
struct World
{
    std::vector<std::unique_ptr<Scene>> Scenes;
    // Holds the objects that outlive scene changes. It stays apart from `Scenes`, so Open does not
    // queue it for closing.
    std::unique_ptr<Scene> Kept;
    Ref<Scene> Active;
    std::vector<Ref<Component>> Doomed;
    std::vector<Ref<Scene>> Closing;
};

World world;
}

Scene& SceneManager::Open(const Template& layout, bool additive)
{
    // Listed before the new scene joins, so that it does not land in `Closing` itself. With A
    // open, opening B queues A alone; at the end of the frame two scenes are open, so A may go.
    const std::vector<Scene*> earlier = OpenScenes();
    Scene& scene = *world.Scenes.emplace_back(std::make_unique<Scene>(layout.Name));
    if (!additive)
    {
        world.Closing.insert(world.Closing.end(), earlier.begin(), earlier.end());
        world.Active = scene;
    }
    for (const Transform* root : layout.Root().GetTransform().Children())
        root->Owner().Instantiate(&scene.TopLevel());
    return scene;
}

void SceneManager::Close(Scene& scene)
{
    world.Closing.emplace_back(scene);
}

Scene& SceneManager::ActiveScene()
{
    if (world.Scenes.empty())
        world.Scenes.push_back(std::make_unique<Scene>("Boot"));
    return world.Active ? *world.Active : *world.Scenes.front();
}

void SceneManager::SetActiveScene(Scene& scene)
{
    world.Active = scene;
}

std::vector<Scene*> SceneManager::OpenScenes()
{
    std::vector<Scene*> scenes;
    for (const auto& scene : world.Scenes)
        scenes.push_back(scene.get());
    return scenes;
}

Scene* SceneManager::FindScene(std::string_view name)
{
    const auto found = std::ranges::find(world.Scenes, name, &Scene::Name);
    return found == world.Scenes.end() ? nullptr : found->get();
}

SceneObject* SceneManager::FindObject(std::string_view path)
{
    SceneObject* found = ActiveScene().Find(path);
    for (const auto& scene : world.Scenes)
        found = found ? found : scene->Find(path);
    return found || !world.Kept ? found : world.Kept->Find(path);
}

void SceneManager::KeepAcrossScenes(SceneObject& object)
{
    if (!world.Kept)
        world.Kept = std::make_unique<Scene>("Kept");
    object.GetTransform().SetParent(&world.Kept->TopLevel());
}

void SceneManager::DestroyLater(Component& component)
{
    world.Doomed.emplace_back(component);
}

void SceneManager::DestroyNow(Component& component)
{
    SceneObject& owner = component.Owner();
    if (&component == &owner.GetTransform())
    {
        // Hooks run while the object still hangs in its tree. Without a holder something else owns
        // the object, so it is retired but not deleted.
        owner.Retire();
        if (owner.GetTransform()._holder)
            owner.GetTransform().Detach().reset();
        return;
    }
    component.Retire();
    component.Expire();
    std::erase_if(owner._components, [&](const auto& other) { return other.get() == &component; });
}

void SceneManager::EndFrame()
{
    // The queue is swapped out first, so a Close called by a hook waits for the end of the next
    // frame. The last scene stays, and its request is dropped.
    for (const Ref<Scene>& closing : std::exchange(world.Closing, {}))
    {
        if (!closing || world.Scenes.size() == 1)
            continue;
        // The scene leaves the list before its objects hear of their end.
        const auto found = std::ranges::find(world.Scenes, closing.Get(), &std::unique_ptr<Scene>::get);
        const std::unique_ptr<Scene> scene = std::move(*found);
        world.Scenes.erase(found);
        if (world.Active == closing)
            world.Active = nullptr;
    }

    // Destroying one thing may doom another.
    while (!world.Doomed.empty())
        for (const Ref<Component>& doomed : std::exchange(world.Doomed, {}))
            if (doomed)
                DestroyNow(*doomed);
}

void SceneManager::DestroyEverything()
{
    // Everything hears of its end while everything else still exists.
    for (const Scene* scene : OpenScenes())
        scene->_topLevel->Retire();
    if (world.Kept)
        world.Kept->_topLevel->Retire();
    // An empty state takes over first, so destructors that call back here find no half-destroyed
    // scenes.
    const World ended = std::exchange(world, {});
}
}
