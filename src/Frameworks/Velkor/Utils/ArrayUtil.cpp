/*
 * Shuffles integers in place, or fills a list and shuffles that.
 */
#include "Frameworks/Velkor/Utils/ArrayUtil.h"

#include "Engine/Core/Random.h"
#include "Frameworks/Velkor/_Common/Common.h"

#include <numeric>

namespace Velkor::Utils
{
void ArrayUtil::Shuffle(std::span<int> array)
{
    // An empty span never enters the loop, so no index is drawn from an empty range.
    for (int& element : array)
        std::swap(element, array[Random::Range(0, static_cast<int>(array.size()))]);
}

std::vector<int> ArrayUtil::Shuffle(int count)
{
    if (count < 0)
        throw Error("Cannot shuffle {} numbers", count);
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), 1);
    Shuffle(numbers);
    return numbers;
}
}
