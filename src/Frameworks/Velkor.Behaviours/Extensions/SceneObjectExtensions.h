#pragma once

#include "Engine/Scene/Transform.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor
{
class SceneObjectExtensions
{
public:
    /// The active object that the engine's search finds; or else, for "/Root/a/b", the object at that path in the
    /// active scene, active or not.
    [[nodiscard]] static SceneObject* FindSceneObject(std::string_view path);

    static void SetLayer(SceneObject& sceneObject, int layer, bool recursive);
    static void SetTag(SceneObject& sceneObject, const std::string& tag, bool recursive);

    /// These take effect at the end of the frame.
    template <std::derived_from<Component> T>
    static void RemoveComponent(SceneObject& sceneObject)
    {
        if (T* component = sceneObject.TryGet<T>())
            component->DestroyComponent();
    }

    template <std::derived_from<Component> T>
    static void RemoveComponents(SceneObject& sceneObject)
    {
        for (const auto& component : sceneObject.Components())
            if (dynamic_cast<T*>(component.get()))
                component->DestroyComponent();
    }

    template <std::derived_from<Component> T>
    static T& GetOrAddComponent(SceneObject& sceneObject)
    {
        return sceneObject.GetOrAdd<T>();
    }

    /// `type` is the name by which templates know the component.
    static Component& GetOrAddComponent(SceneObject& sceneObject, std::string_view type);

    /// The upright rectangle around the object's position and all that it and its active descendants draw.
    [[nodiscard]] static Rect CalculateBounds(const SceneObject& sceneObject);
};
}
