#pragma once

#include "Engine/Scene/Transform.h"

namespace Engine
{
/// A set of objects that are loaded and unloaded together.
class Scene final : public Referable
{
public:
    explicit Scene(std::string name);
    ~Scene();

    [[nodiscard]] const std::string& Name() const { return _topLevel->Name; }
    [[nodiscard]] const std::vector<Transform*>& Roots() const { return TopLevel().Children(); }

    /// The first object of that name, active or not, nearer the top first; "Root/Field" goes on from there.
    [[nodiscard]] SceneObject* Find(std::string_view path) const;

private:
    friend class SceneManager;
    friend class SceneObject;

    [[nodiscard]] Transform& TopLevel() const { return _topLevel->GetTransform(); }

    std::unique_ptr<SceneObject> _topLevel;
};
}
