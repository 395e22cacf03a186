#pragma once

#include "Components/LocalizationComponent.h"
#include "Engine/Scene/Transform.h"

namespace Velkor
{
class ILanProvide;

/// Keeps only the object of the current language active.
class LocalizationSceneObject final : public LocalizationComponent
{
public:
    static inline const ILanProvide* LanProvide = nullptr;

    std::vector<Ref<Transform>> Objs;  ///< By language value. A language without one changes nothing.

    void Describe(Fields& fields) override;

private:
    void Refresh() override;
};
}
