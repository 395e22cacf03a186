#pragma once

#include <span>
#include <vector>

namespace Velkor::Utils
{
class ArrayUtil
{
public:
    /// Swaps each element with one drawn from the whole array, so not every order is equally likely.
    static void Shuffle(std::span<int> array);

    /// The numbers from 1 to `count`, shuffled.
    [[nodiscard]] static std::vector<int> Shuffle(int count);
};
}
