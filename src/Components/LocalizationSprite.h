#pragma once

#include "Components/LocalizationComponent.h"
#include "Engine/Render/Sprite.h"

namespace Velkor
{
class ILanProvide;

/// Gives the image on its object the picture of the current language.
class LocalizationSprite final : public LocalizationComponent
{
public:
    static inline const ILanProvide* LanProvide = nullptr;

    std::vector<AssetPtr<Sprite>> Sprites;  ///< By language value. A language without one leaves the image alone.

    void Describe(Fields& fields) override;

private:
    void Refresh() override;
};
}
