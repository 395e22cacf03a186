#include "Frameworks/Velkor/Async/AsyncManager.h"

#include "Engine/Core/Time.h"
#include "Support/FrameworkTest.h"

namespace Velkor
{
namespace
{
class Waits : public Testing::FrameworkTest
{
protected:
    static AsyncManager& Async() { return AsyncManager::Instance(); }

    /// The events of each frame, with a bar after it.
    std::string Frames(int count, float seconds = 0.25f)
    {
        std::string frames;
        for (int i = 0; i < count; ++i)
        {
            Step(1, seconds);
            frames += Events.Take() + "|";
        }
        return frames;
    }

    static void NoteFiring(int number) { Events.Note(std::to_string(number)); }
};

TEST_F(Waits, FireAtTheirPollInTheOrderOfTheirStart)
{
    bool flag = true;
    Async().WaitFrame(3, Events.Noting("three"));
    Async().WaitSeconds(0.5f, Events.Noting("half"));
    Async().WaitUntil([&] { return flag; }, Events.Noting("until"));
    Async().WaitWhile([&] { return flag; }, Events.Noting("while"));
    Async().WaitUntil({}, Events.Noting("never"));
    Async().WaitFrame(-2, [&] { Async().WaitFrame(0, Events.Noting("nested")); });
    EXPECT_EQ(Events.Take(), "");
    EXPECT_EQ(Frames(3), "until|half nested|three|");
    flag = false;
    EXPECT_EQ(Frames(2), "while||");
}

TEST_F(Waits, RepeatsCarryTheirOvershootAndFireOnceAFrame)
{
    Time::SetScale(0);
    const AsyncHandle endless = Async().RepeatSeconds(1, NoteFiring, -1, true);
    Async().WaitSeconds(0.1f, Events.Noting("scaled"));
    EXPECT_EQ(Frames(6, 0.75f), "|1|2|3||4|");
    EXPECT_EQ(Frames(1, 3), "5|");
    EXPECT_EQ(Frames(4), "6|7|8||");
    endless.Cancel();

    const AsyncHandle twice = Async().RepeatSeconds(0, NoteFiring, 2);
    const AsyncHandle idle = Async().RepeatSeconds(0, NoteFiring, 0);
    EXPECT_EQ(Frames(3), "1|2||");
    EXPECT_FALSE(twice.IsPending());
    EXPECT_TRUE(idle.IsPending());
}

TEST_F(Waits, AStaleHandleNeverReachesTheNextWaitOfItsTask)
{
    const AsyncHandle fired = Async().WaitSeconds(0, {});
    Step();
    ASSERT_EQ(SimplePool<AsyncForSeconds>::Instance().IdleCount(), 1);
    Async().WaitSeconds(0.5f, Events.Noting("reused"));
    ASSERT_EQ(SimplePool<AsyncForSeconds>::Instance().IdleCount(), 0);
    fired.Cancel();
    AsyncHandle().Cancel();
    EXPECT_EQ(Frames(2), "|reused|");
}

TEST_F(Waits, AWaitCancelledBeforeItsFirstPollLeavesNothingBehind)
{
    Async().WaitFrame(1, Events.Noting("cancelled")).Cancel();
    Async().WaitFrame(4, Events.Noting("four"));
    EXPECT_EQ(Frames(5), "|||four||");
}

TEST_F(Waits, ACallbackMayCancelALaterWaitOrItsOwnAndStartAnother)
{
    AsyncHandle later;
    AsyncHandle own;
    Async().WaitSeconds(0, [&] {
        later.Cancel();
        Async().WaitSeconds(0.5f, Events.Noting("new"));
    });
    later = Async().WaitSeconds(0, Events.Noting("later"));
    own = Async().RepeatSeconds(0, [&, text = std::string(40, 'x')](int) {
        own.Cancel();
        Events.Note(text.substr(0, 1));
    });
    EXPECT_EQ(Frames(4), "x||new||");
}

TEST_F(Waits, AFailingCallbackRunsOnceAndOnlyDelaysTheRest)
{
    Logged.AllowUncaught();
    Async().WaitFrame(1, [] {
        Events.Note("fails");
        throw Error("broken");
    });
    Async().WaitFrame(1, Events.Noting("next"));
    EXPECT_EQ(Frames(3), "fails|next||");
}

TEST_F(Waits, AChainRunsEachStepInTheCompletionOfTheLast)
{
    Action resume;
    const auto instant = [](const Action& done) {
        Events.Note("step");
        done();
    };
    const auto deferred = [&](Action done) { resume = std::move(done); };

    Async().WaitActions({instant, deferred, instant}, Events.Noting("end"));
    EXPECT_EQ(Frames(1), "step|");
    resume();
    resume();
    EXPECT_EQ(Events.Take(), "step end");

    // The completion of a cancelled chain's step does not advance the chain that reuses its object.
    Async().WaitActions({deferred}, Events.Noting("cancelled")).Cancel();
    const Action stale = resume;
    Async().WaitActions({deferred}, Events.Noting("second"));
    stale();
    Async().WaitActions({}, Events.Noting("empty"));
    resume();
    EXPECT_EQ(Events.Take(), "empty second");
}
}
}
