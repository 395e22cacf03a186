/*
 * Feeds finger events to Input between frames and checks the phases that the following frames
 * report. Events are queued by finger, so a tap shorter than a frame is still seen as a beginning
 * and an end, while several moves merge into one.
 */
#include "Engine/Input/Input.h"

#include "Support/EngineTest.h"

namespace Engine
{
using enum TouchPhase;

class Touches : public Testing::EngineTest
{
protected:
    /// The phases of one finger over the next frames, for as long as it is reported.
    std::vector<TouchPhase> PhasesOver(int frames, int fingerId = 0)
    {
        std::vector<TouchPhase> phases;
        for (int i = 0; i < frames; ++i)
        {
            Step();
            for (const Touch& touch : Input::Touches())
                if (touch.FingerId == fingerId)
                    phases.push_back(touch.Phase);
        }
        return phases;
    }
};

TEST_F(Touches, TapsWithinOneFrameAreSpreadOut)
{
    for (int i = 0; i < 2; ++i)
    {
        Input::FingerDown(0, {5, 5});
        Input::FingerUp(0, {5, 5});
    }
    // Four events take four frames, one phase each; the last two frames report nothing.
    EXPECT_EQ(PhasesOver(6), (std::vector{Began, Ended, Began, Ended}));
}

TEST_F(Touches, AHeldFingerIsReportedEveryFrameWithItsMovesAddedUp)
{
    // A finger that is not down cannot move, so this leaves no trace.
    Input::FingerMove(1, {1, 1});
    Input::FingerDown(1, {10, 10});
    EXPECT_EQ(PhasesOver(3, 1), (std::vector{Began, Stationary, Stationary}));

    Input::FingerMove(1, {20, 10});
    Input::FingerMove(1, {25, 30});
    EXPECT_EQ(PhasesOver(1, 1), std::vector{Moved});
    // From (10, 10) to (25, 30), across both moves.
    EXPECT_EQ(Input::Touches().at(0).Delta, Vector2(15, 20));

    Input::CancelTouches();
    // Cancelling is reported for one frame, then the finger is gone.
    EXPECT_EQ(PhasesOver(3, 1), std::vector{Cancelled});
}
}
