/*
 * Draws 200 times from a seeded stream, enough to see -2, -1, 0 and 1 all turn up, and checks that
 * an empty range gives its lower bound.
 */
#include "Engine/Core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
TEST(Random, IntegersCoverAHalfOpenRangeAndFloatsStayWithinTheirs)
{
    Engine::RandomStream random(1);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i)
    {
        drawn.insert(random.Range(-2, 2));
        const float real = random.Range(0.25f, 0.5f);
        EXPECT_TRUE(real >= 0.25f && real <= 0.5f) << real;
    }
    EXPECT_EQ(drawn, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(random.Range(5, 5), 5);
}
}
