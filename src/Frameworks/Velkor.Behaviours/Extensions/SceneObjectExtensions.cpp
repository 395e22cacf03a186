#include "Frameworks/Velkor.Behaviours/Extensions/SceneObjectExtensions.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/SceneManager.h"

namespace Velkor
{
namespace
{
std::vector<Transform*> Reach(const SceneObject& object, bool recursive)
{
    return recursive ? object.GetTransform().ComponentsInChildren<Transform>() : std::vector{&object.GetTransform()};
}
}

SceneObject* SceneObjectExtensions::FindSceneObject(std::string_view path)
{
    if (!path.starts_with('/'))
    {
        SceneObject* found = SceneManager::FindObject(path);
        return found && found->IsActiveInHierarchy() ? found : nullptr;
    }

    path.remove_prefix(1);
    const std::string_view rootName = path.substr(0, path.find('/'));
    for (const Transform* root : SceneManager::ActiveScene().Roots())
    {
        if (root->Name() != rootName)
            continue;
        const Transform* found = root->Find(path.substr(std::min(rootName.size() + 1, path.size())));
        return found ? &found->Owner() : nullptr;
    }
    return FindSceneObject(path);
}

void SceneObjectExtensions::SetLayer(SceneObject& sceneObject, int layer, bool recursive)
{
    for (const Transform* reached : Reach(sceneObject, recursive))
        reached->Owner().Layer = layer;
}

void SceneObjectExtensions::SetTag(SceneObject& sceneObject, const std::string& tag, bool recursive)
{
    for (const Transform* reached : Reach(sceneObject, recursive))
        reached->Owner().Tag = tag;
}

Component& SceneObjectExtensions::GetOrAddComponent(SceneObject& sceneObject, std::string_view type)
{
    const Component::Factory factory = ComponentRegistry::FactoryOf(type);
    const std::unique_ptr<Component> made = factory();
    const Component& specimen = *made;
    for (const auto& owned : sceneObject.Components())
        if (Component& component = *owned; typeid(component) == typeid(specimen))
            return component;
    return sceneObject.Add(factory);
}

Rect SceneObjectExtensions::CalculateBounds(const SceneObject& sceneObject)
{
    const Vector2 position = sceneObject.GetTransform().Position();
    Rect bounds{position, position};
    for (const Renderer* renderer : sceneObject.GetTransform().ComponentsInChildren<Renderer>())
        if (renderer->Owner().IsActiveInHierarchy())
            bounds = bounds.Union(renderer->Bounds());
    return bounds;
}
}
