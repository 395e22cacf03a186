#pragma once

#include "Engine/Scene/Component.h"

#include <vector>

namespace Engine
{
class Scene;

/// A named node of a scene, with a transform and further components. Its parent, or its scene, owns it.
class SceneObject final : public Referable
{
public:
    /// A new, active object: the last child of `parent`, or at the top of the active scene.
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    /// The same with a rectangle, as everything under a canvas needs.
    static SceneObject& CreateRect(std::string name, Transform* parent = nullptr);

    /// An object outside every scene. Nothing in it is created, enabled or drawn: templates are made of these.
    [[nodiscard]] static std::unique_ptr<SceneObject> CreateDetached(std::string name, bool withRect);

    ~SceneObject();

    /// A deep copy with the same name and local placement, as the last child of `parent` or at the top of the active
    /// scene. References between components inside the tree lead to their copies.
    SceneObject& Instantiate(Transform* parent = nullptr) const;

    /// Takes effect at the end of the frame, for the object and all below it.
    void Destroy();

    [[nodiscard]] Transform& GetTransform() const { return *_transform; }

    /// The names from the top of the scene down to this object, joined by slashes.
    [[nodiscard]] std::string Path() const;

    [[nodiscard]] bool IsActive() const { return _active; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    template <class T>
    T& Add()
    {
        return static_cast<T&>(Add([]() -> std::unique_ptr<Component> { return std::make_unique<T>(); }));
    }

    Component& Add(Component::Factory factory);

    /// The first component that is a `T`; it may be an interface.
    template <class T>
    [[nodiscard]] T* TryGet() const
    {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// Throws, naming the object, when there is none.
    template <class T>
    [[nodiscard]] T& Get() const
    {
        if (T* component = TryGet<T>())
            return *component;
        ThrowMissing(typeid(T));
    }

    template <class T>
    T& GetOrAdd()
    {
        T* component = TryGet<T>();
        return component ? *component : Add<T>();
    }

    /// The transform comes first.
    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    std::string Name;
    std::string Tag;
    int Layer = 0;
    bool IsHidden = false;  ///< Left out of searches of the scene, with all below it.

private:
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;

    using ComponentPairs = std::vector<std::pair<Component*, Component*>>;

    SceneObject() = default;

    static SceneObject& Place(std::unique_ptr<SceneObject> object, Transform* parent);
    std::unique_ptr<SceneObject> CopyTree(ComponentPairs& originalsAndCopies) const;

    void RefreshActive();
    void MarkActive(bool parentIsActive);
    void RefreshComponents();
    void Retire();

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::vector<std::unique_ptr<Component>> _components;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;  ///< Set only on the invisible object that holds a scene's top level.
    bool _active = true;
    bool _activeInHierarchy = false;
};
}
