/*
 * Maps a fraction of time to a fraction of the way. Just the "in" half of each curve is written
 * out; Out and InOut derive the others from it by mirroring, and Eased picks the combination.
 */
#include "Engine/Animation/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine
{
namespace
{
using Curve = float (*)(float);

float Sine(float t)
{
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}

float Quad(float t)
{
    return t * t;
}

float Cubic(float t)
{
    return t * t * t;
}

// Dips to about -0.1 near t = 0.42 before it rises to 1, so results can leave the range from 0 to
// 1.
float Back(float t)
{
    constexpr float PULL = 1.70158f;  // Draws back by a tenth of the way.
    return t * t * ((PULL + 1) * t - PULL);
}

// The curve turned by half a circle: Quad at 0.25 becomes 1 - 0.75 * 0.75 = 0.4375.
float Out(Curve in, float t)
{
    return 1 - in(1 - t);
}

// Two half-sized copies that meet at 0.5: Quad gives 0.125 at 0.25 and 0.875 at 0.75.
float InOut(Curve in, float t)
{
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
}

float Eased(Ease ease, float t)
{
    // Pins both ends, free of rounding in the curves. Step depends on it for its jump to 1.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;

    switch (ease)
    {
    case Ease::Linear: return t;
    case Ease::Step: return 0;
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return Out(Sine, t);
    case Ease::InOutSine: return InOut(Sine, t);
    case Ease::InQuad: return Quad(t);
    case Ease::OutQuad: return Out(Quad, t);
    case Ease::InOutQuad: return InOut(Quad, t);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return Out(Cubic, t);
    case Ease::InOutCubic: return InOut(Cubic, t);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return Out(Back, t);
    case Ease::InOutBack: return InOut(Back, t);
    }
    return t;
}
}
