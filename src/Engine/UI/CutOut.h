#pragma once

#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Script.h"

namespace Engine
{
/// Makes the graphic on its object a hole in its later siblings, such as a dimming sheet. The graphic is not shown.
class CutOut final : public Script
{
public:
    float Padding = 0;  ///< Around the target.

    /// Takes the place and size of `target`, and follows it for as long as it exists.
    void FitTo(RectTransform& target);

    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;

    Ref<RectTransform> _target;
};

/// Lets touches pass through its object, and all below it, inside a cut-out.
class CutOutFilter final : public Component
{
public:
    Ref<CutOut> Target;

    [[nodiscard]] bool LetsThrough(Vector2 screenPoint) const;

    void Describe(Fields& fields) override;
};
}
