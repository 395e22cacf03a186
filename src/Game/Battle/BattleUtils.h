#pragma once

#include "Game/Common.h"

#include <cstdint>
#include <set>

namespace Game::BattleUtils
{
/// `count` distinct numbers of [min, max), or all of them when there are fewer.
[[nodiscard]] std::set<int> GetRandomNumber(int min, int max, int count);

/// Whether `position` lies in the square of half side `size`, borders included. Depth is ignored.
[[nodiscard]] bool InRect(const Vector3& center, const Vector3& position, float size);

/// The same for a rectangle turned by `angle` degrees.
[[nodiscard]] bool InRect(const Vector3& center, float angle, const Vector3& position, float width, float height);

/// Applies a signed ratio in per mille: 1000 doubles the value, and -1000 halves it.
[[nodiscard]] inline float GetRatioValue(float value, float ratio)
{
    return ratio > 0 ? value * (1 + ratio / 1000) : value / (1 - ratio / 1000);
}

[[nodiscard]] constexpr bool IsBoos(int enemyType)
{
    return enemyType > 200 && enemyType < 300;
}

/// Per mille as a fraction, or milliseconds as seconds.
[[nodiscard]] constexpr float Thousandths(int64_t value)
{
    return static_cast<float>(value) / 1000;
}

/// Drops any fraction. Numbers beyond an int's range become its limit.
[[nodiscard]] constexpr int Saturate(double value)
{
    return static_cast<int>(std::clamp<double>(value, INT32_MIN, INT32_MAX));
}

[[nodiscard]] inline int Ceil(float value)
{
    return Saturate(std::ceil(value));
}

/// Halves round to even.
[[nodiscard]] inline int Round(float value)
{
    return Saturate(std::nearbyint(value));
}

/// A share of `whole`, rounded up.
[[nodiscard]] inline int ShareOf(int whole, int perMille)
{
    return Ceil(Thousandths(int64_t{whole} * perMille));
}

/// True `perMille` times in a thousand.
[[nodiscard]] bool Chance(int perMille);

/// Whether the points are at most `radius` apart, depth included.
[[nodiscard]] inline bool Reaches(const Vector3& from, const Vector3& to, int radius)
{
    return glm::distance(from, to) <= static_cast<float>(radius);
}
}
