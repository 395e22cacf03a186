/*
 * Checks how a screen is fitted into a window of another shape and how window points, with y down,
 * map back to screen points with y up.
 */
#include "Engine/Window/Letterbox.h"

#include <gtest/gtest.h>

namespace Engine
{
TEST(Letterbox, CentresTheScreenAndLeadsWindowPointsBackToIt)
{
    const Letterbox wide{{1080, 1920}, {1000, 960}};
    // The scale is 960 / 1920 = 0.5, so the screen is 540 wide and leaves (1000 - 540) / 2 = 230
    // on either side.
    EXPECT_EQ(wide.Viewport(), (Rect{{230, 0}, {770, 960}}));
    EXPECT_EQ(wide.ToScreen({230, 0}), Vector2(0, 1920));
    EXPECT_LT(wide.ToScreen({100, 480}).x, 0);

    const Letterbox tall{{1080, 1920}, {270, 600}};
    EXPECT_EQ(tall.Viewport(), (Rect{{0, 60}, {270, 540}}));
    EXPECT_EQ(tall.ToScreen({270, 540}), Vector2(1080, 0));
}
}
