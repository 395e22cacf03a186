#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace Engine
{
/// Greys and tints the graphic of its object.
class UiEffect final : public Component
{
public:
    float Grey = 0;  ///< The effect factor: 0 leaves the colours, 1 takes them all.
    Color Tint;
    bool AffectsChildren = false;

    void Apply(Color& tint, float& grey) const;
    void Describe(Fields& fields) override;
};
}
