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

/// Whether `path` leads from the top of the object's scene to the object.
bool IsReachedFromTop(const SceneObject& object, std::string_view path)
{
    const Transform* top = &object.GetTransform();
    while (top->Parent())
        top = top->Parent();
    return top->Find(path) == &object.GetTransform();
}
}

SceneObject* SceneObjectExtensions::FindSceneObject(std::string_view path)
{
    // The engine's search takes a path from any object; one that begins with "/" is taken from the top of a scene.
    const bool fromTop = path.starts_with('/');
    const std::string_view relative = fromTop ? path.substr(1) : path;
    if (SceneObject* found = SceneManager::FindObject(relative);
        found && found->IsActiveInHierarchy() && (!fromTop || IsReachedFromTop(*found, relative)))
        return found;
    if (!fromTop)
        return nullptr;

    const std::string_view rootName = relative.substr(0, relative.find('/'));
    for (const Transform* root : SceneManager::ActiveScene().Roots())
    {
        if (root->Name() != rootName)
            continue;
        const Transform* found = root->Find(relative.substr(std::min(rootName.size() + 1, relative.size())));
        return found ? &found->Owner() : nullptr;
    }
    return nullptr;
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
