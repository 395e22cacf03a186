#pragma once

#include "Engine/Scene/RectTransform.h"
#include "Frameworks/Velkor/Behaviour/IBehaviour.h"

namespace Velkor::Behaviour
{
/// A plain object bound to a scene object, which it does not own. It is stepped by whoever holds it, active or not.
class BaseBehaviour : public IBehaviour, public Referable
{
public:
    explicit BaseBehaviour(SceneObject& sceneObject) : _transform(sceneObject.GetTransform()) {}

    void Update() override {}
    void LateUpdate() override {}
    void Dispose() override {}

    [[nodiscard]] SceneObject& GetSceneObject() const { return _transform->Owner(); }
    [[nodiscard]] Transform& GetTransform() const { return *_transform; }
    [[nodiscard]] RectTransform& GetRect() const { return _transform->GetRect(); }

    void SetActive(bool active) const { _transform->SetActive(active); }

    /// The object at a path such as "dialog/title". `Child` throws, naming the path, where `Find` gives null.
    [[nodiscard]] Transform* Find(std::string_view path) const { return _transform->Find(path); }

    template <class T = Transform>
    [[nodiscard]] T& Child(std::string_view path) const
    {
        return _transform->Child<T>(path);
    }

    /// A component of the bound object.
    template <class T>
    [[nodiscard]] T& Get() const
    {
        return _transform->Get<T>();
    }

private:
    Ref<Transform> _transform;
};
}
