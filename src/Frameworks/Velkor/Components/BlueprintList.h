#pragma once

#include "Engine/Scene/Template.h"
#include "Frameworks/Velkor/Components/VariantList.h"

namespace Velkor
{
struct BlueprintPair
{
    std::string Name;
    float Scale = 1;  ///< For the cells of an items view.
    AssetPtr<Template> Blueprint;

    void Describe(Fields& fields) { fields("name", Name)("scale", Scale)("blueprint", Blueprint); }
};

/// Templates to make copies of.
class BlueprintList final : public VariantList<BlueprintPair>
{
public:
    /// A copy under `parent`, or at the top of the scene; null when the key picks nothing.
    SceneObject* Instantiate(const VariantKey& key, Transform* parent = nullptr,
                             bool instantiateInWorldSpace = false) const;

    void Validate() const override;
};

/// Marks the place where a copy belongs.
class BlueprintPlaceholder final : public Component
{
};
}
