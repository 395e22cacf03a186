#pragma once

namespace Engine
{
enum class Ease
{
    Linear,
    Step,  ///< Stays at the start until the very end.
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
};

constexpr auto EnumNames(Ease)
{
    return "Linear Step InSine OutSine InOutSine InQuad OutQuad InOutQuad InCubic OutCubic InOutCubic "
           "InBack OutBack InOutBack";
}

/// How far along the way is at fraction `t` of the time: exactly 0 at the start and exactly 1 at the end.
[[nodiscard]] float Eased(Ease ease, float t);
}
