#pragma once

#include "Engine/Scene/Component.h"

namespace Engine
{
/// Clips all below it, and the touches on them, to its upright rectangle. Cheaper than a `Mask`.
class RectMask final : public Component
{
};

/// Clips all below it to the shape of the graphic on its object, and the touches on them to its rectangle.
class Mask final : public Component
{
public:
    bool ShowsGraphic = false;

    void Describe(Fields& fields) override;
};
}
