#pragma once

#include "Engine/UI/LayoutGroup.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor
{
/// Places its children on an arc. Angles are degrees: 0 is straight below the centre, and 90 to its right.
class RadialLayoutGroup final : public LayoutGroup
{
public:
    float Distance = 0;
    float PaddingAngle = 0;
    float StartAngle = 0;

    void Arrange(int /*axis*/) override { CalculateRadial(); }
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { CalculateRadial(); }

    void CalculateRadial() const;

    /// From a centre to the upper left (`side` -1) or right (1). Inactive children keep their places.
    void CalculateSide(float side) const;

    /// Fans the active children out evenly about the start angle.
    void CalculateCenter() const;

    [[nodiscard]] Vector3 OnArc(float steps) const;
};
}
