#pragma once

#include "Engine/Scene/Script.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor
{
/// Keeps its rectangle at a fraction of its parent's, whatever else changes its anchors.
class RectTransformSizePercent final : public Script
{
public:
    static constexpr float MIN = 0.002f;
    static constexpr float MAX = 0.998f;
    static constexpr float CENTER = 0.502f;

    Vector2 Min{MIN};
    Vector2 Max{MAX};

    /// Keeps an edge just inside the parent, and snaps one near the middle to `CENTER`.
    [[nodiscard]] static float LimitValue(float value);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { CoverAnchors(); }
    void OnUpdate() override;
    void CoverAnchors() const;
};
}
