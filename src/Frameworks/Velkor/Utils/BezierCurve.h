/*
 * Evaluates position and direction on a cubic Bezier curve, from two end points and two control
 * points held by value.
 */
#pragma once

#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor::Utils
{
/// A cubic curve. `t` runs from 0 at the start to 1 at the end, and is not clamped.
class BezierCurve
{
public:
    BezierCurve(const Vector3& startPoint, const Vector3& endPoint, const Vector3& controlPoint1,
                const Vector3& controlPoint2)
        : _startPoint(startPoint), _endPoint(endPoint), _controlPoint1(controlPoint1), _controlPoint2(controlPoint2)
    {
    }

    [[nodiscard]] Vector3 GetPoint(float t) const
    {
        // The four weights add up to 1. At t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
        const float u = 1 - t;
        return u * u * u * _startPoint + 3 * u * u * t * _controlPoint1 + 3 * u * t * t * _controlPoint2 +
               t * t * t * _endPoint;
    }

    /// Not normalised.
    [[nodiscard]] Vector3 GetTangent(float t) const
    {
        // This is the derivative of `GetPoint`. At t = 0 it is three times the step from the start
        // to the first control point.
        const float u = 1 - t;
        return 3 * u * u * (_controlPoint1 - _startPoint) + 6 * u * t * (_controlPoint2 - _controlPoint1) +
               3 * t * t * (_endPoint - _controlPoint2);
    }

private:
    Vector3 _startPoint;
    Vector3 _endPoint;
    Vector3 _controlPoint1;
    Vector3 _controlPoint2;
};
}
