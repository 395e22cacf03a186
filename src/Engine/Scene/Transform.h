#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine
{
/// An object's place in the tree and in space. The world is flat: objects turn about z only, and z is just depth,
/// which adds up along the tree unscaled. Rotations are degrees, counter-clockwise, and read back in [0, 360).
class Transform : public Component
{
public:
    ~Transform() override;

    [[nodiscard]] Transform* Parent() const;  ///< Null at the top of a scene.

    /// Makes this the last child of `parent`, or moves it to the top of its scene.
    void SetParent(Transform* parent, bool keepWorldPlacement = false);

    /// Walk a copy if the children may change meanwhile.
    [[nodiscard]] const std::vector<Transform*>& Children() const { return _children; }
    [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] Transform& ChildAt(int index) const;
    [[nodiscard]] Transform* ChildNamed(std::string_view name) const;

    /// Whether this is `ancestor` or lies below it.
    [[nodiscard]] bool IsWithin(const Transform& ancestor) const;

    [[nodiscard]] int SiblingIndex() const;
    void SetSiblingIndex(int index);  ///< Clamped to the siblings.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    [[nodiscard]] const Vector3& LocalPosition() const { return _position; }
    [[nodiscard]] float LocalRotation() const { return _rotation; }
    [[nodiscard]] const Vector3& LocalScale() const { return _scale; }
    virtual void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(float degrees);
    void SetLocalScale(const Vector3& scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }

    /// In the world. Under a canvas a world position is a screen pixel.
    [[nodiscard]] Vector3 Position() const;
    [[nodiscard]] float Rotation() const;
    void SetPosition(const Vector3& position);
    void SetRotation(float degrees);

    [[nodiscard]] const Affine& LocalToWorld() const
    {
        if (_stale)
            UpdateWorld();
        return _world;
    }

    [[nodiscard]] Vector3 TransformPoint(const Vector3& local) const;
    [[nodiscard]] Vector3 InverseTransformPoint(const Vector3& world) const;

    [[nodiscard]] virtual RectTransform* AsRect() { return nullptr; }

    /// Every `T` on this object and below it, active or not, parents first.
    template <class T>
    [[nodiscard]] std::vector<T*> ComponentsInChildren() const
    {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    template <class T>
    [[nodiscard]] T* FirstInChildren() const
    {
        const std::vector<T*> found = ComponentsInChildren<T>();
        return found.empty() ? nullptr : found.front();
    }

    /// The nearest `T` on this object or above it.
    template <class T>
    [[nodiscard]] T* FirstInParents() const
    {
        T* own = TryGet<T>();
        return own || !Parent() ? own : Parent()->FirstInParents<T>();
    }

protected:
    virtual void CopyPlacement(const Transform& source);

    /// The parent, or the parent's rectangle, has changed.
    virtual void FitToParent() {}

private:
    friend class RectTransform;
    friend class Scene;
    friend class SceneManager;
    friend class SceneObject;

    void Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> Detach();
    void MoveTo(Transform& holder);

    void MarkStale();
    void UpdateWorld() const;

    template <class T>
    void Collect(std::vector<T*>& found) const
    {
        for (const auto& component : Owner().Components())
            if (T* match = dynamic_cast<T*>(component.get()))
                found.push_back(match);
        for (const Transform* child : _children)
            child->Collect(found);
    }

    Transform* _holder = nullptr;       ///< The parent, or the scene's top level.
    std::vector<Transform*> _children;  ///< Their objects are owned from here.

    Vector3 _position{0};
    Vector3 _scale{1};
    float _rotation = 0;

    mutable Affine _world;
    mutable float _depth = 0;
    mutable bool _stale = true;  ///< When set, it is set on all below as well.
};

template <class T>
T& Component::Child(std::string_view path) const
{
    return Child(path).Get<T>();
}

template <class T>
T& Component::Get() const
{
    return _owner->Get<T>();
}

template <class T>
T* Component::TryGet() const
{
    return _owner->TryGet<T>();
}
}
