#pragma once

#include "Engine/Scene/Component.h"

namespace Engine
{
/// Fades its object and all below it as one.
class CanvasGroup final : public Component
{
public:
    float Alpha = 1;
    bool BlocksRaycasts = true;  ///< Otherwise touches pass through. Alpha has no bearing on them.

    void Describe(Fields& fields) override;
};
}
