#pragma once

#include "Engine/UI/Image.h"
#include "Frameworks/Velkor/Components/VariantList.h"

namespace Velkor
{
struct SpritePair
{
    std::string Name;
    AssetPtr<Sprite> Value;

    void Describe(Fields& fields) { fields("name", Name)("sprite", Value); }
};

/// Sprites for the image on its object, or for any other.
class SpriteList final : public VariantList<SpritePair>
{
public:
    /// Afterwards the object is active exactly when its image has a sprite.
    void Use(const VariantKey& key) const;
    void Use(const VariantKey& key, Image* image) const;

    [[nodiscard]] int GetIndex() const { return GetIndex(TryGet<Image>()); }
    [[nodiscard]] int GetIndex(const Image* image) const;

    void UseNativeSize() const { UseNativeSize(TryGet<Image>()); }
    static void UseNativeSize(Image* image);
};
}
