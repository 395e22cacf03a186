#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Transform.h"

namespace Engine
{
struct Element;

/// A tree of objects to make copies of: a screen, a cell, a battle view, or a whole scene.
class Template final : public Asset
{
public:
    /// Builds the tree that `root` describes; docs/content.md has the format. Throws a `ContentError` at any mistake.
    Template(const Element& root, AssetResolver& assets);

    [[nodiscard]] const SceneObject& Root() const { return *_root; }

    SceneObject& Instantiate(Transform* parent = nullptr) const { return _root->Instantiate(parent); }

private:
    std::unique_ptr<SceneObject> _root;
};
}
