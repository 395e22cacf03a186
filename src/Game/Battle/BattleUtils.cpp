/*
 * Random draws and area tests for the battle.
 */
#include "Game/Battle/BattleUtils.h"

#include "Engine/Core/Random.h"

#include <numeric>

namespace Game::BattleUtils
{
std::set<int> GetRandomNumber(int min, int max, int count)
{
    const int size = std::max(max - min, 0);
    std::vector<int> numbers(size);
    std::iota(numbers.begin(), numbers.end(), min);

    count = std::clamp(count, 0, size);
    // A shuffle that stops after `count` places: step i picks from the numbers at i and beyond, so
    // none is drawn twice.
    for (int i = 0; i < count; ++i)
        std::swap(numbers[i], numbers[Random::Range(i, size)]);
    return {numbers.begin(), numbers.begin() + count};
}

bool InRect(const Vector3& center, const Vector3& position, float size)
{
    return Rect{Vector2(center) - size, Vector2(center) + size}.Contains(position);
}

bool InRect(const Vector3& center, float angle, const Vector3& position, float width, float height)
{
    // The offset is split into its parts along and across the axis, which are compared with half
    // the width and half the height.
    const Vector2 axis = Direction(angle);
    const Vector2 offset = position - center;
    return std::abs(axis.x * offset.x + axis.y * offset.y) <= width / 2 &&
           std::abs(axis.x * offset.y - axis.y * offset.x) <= height / 2;
}

bool Chance(int perMille)
{
    return Random::Range(0, 1000) < perMille;
}
}
