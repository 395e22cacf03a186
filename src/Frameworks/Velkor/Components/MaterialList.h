/*
 * Swaps the material of the graphic on the object for the one that a key picks.
 */
#pragma once

#include "Engine/UI/Graphic.h"
#include "Frameworks/Velkor/Components/VariantList.h"

namespace Velkor
{
struct MaterialPair
{
    std::string Name;
    Material Value = Material::Default;

    void Describe(Fields& fields) { fields("name", Name)("material", Value); }
};

/// Materials for the graphic on its object.
class MaterialList final : public VariantList<MaterialPair>
{
public:
    void Use(const VariantKey& key) const
    {
        Graphic* graphic = TryGet<Graphic>();
        // Without a matching item or a graphic, nothing changes.
        if (const MaterialPair* item = Pick(key); item && graphic)
            graphic->Material = item->Value;
    }
};
}
