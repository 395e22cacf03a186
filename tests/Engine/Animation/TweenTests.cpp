/*
 * Checks the timing, order and cancelling of tweens on one target object. Record() notes each
 * value that a tween sets, so a test can compare the whole run.
 */
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Error.h"
#include "Support/EngineTest.h"

namespace
{
using namespace Engine;

class Tweens : public Testing::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        Target = SceneObject::Create("target").GetTransform();
    }

    Tween& Record(float from, float to, float seconds)
    {
        return Tween::Value(*Target, from, to, seconds, [this](float value) { Values.push_back(value); });
    }

    Ref<Transform> Target;
    std::vector<float> Values;
};

TEST_F(Tweens, WaitOutTheirDelayAndEndExactlyOnce)
{
    int completed = 0;
    // OutBack overshoots its goal before it settles, so a value above 1 must occur, and yet the
    // last must be exactly 1.
    Record(0.3f, 1, 0.7f).SetEase(Ease::OutBack).SetDelay(0.5f).OnComplete([&] { ++completed; });
    Wait(0.45f);
    EXPECT_TRUE(Values.empty());
    Wait(2);
    EXPECT_GT(std::ranges::max(Values), 1);
    EXPECT_EQ(Values.back(), 1.0f);
    EXPECT_EQ(completed, 1);
}

TEST_F(Tweens, PingPongReturnsAndASequenceFollows)
{
    Record(0, 2, 0.5f).PingPong().Then(Record(10, 12, 0.5f));
    // Two frames go out, two come back and two belong to the follower; the last two frames set
    // nothing.
    Step(8, 0.25f);
    EXPECT_EQ(Values, (std::vector<float>{1, 2, 1, 0, 11, 12}));
}

TEST_F(Tweens, RotationTakesTheShortWayAndLoopsGoOn)
{
    Tween::Rotate(*Target, -90, 0.5f);
    // Halfway to -90 is -45, which reads as 315. The long way round would give 135.
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(Target->LocalRotation(), 315);

    Tween::Cancel(*Target);
    Tween::RotateBy(*Target, 360, 1).Loop();
    // From 315, two and a quarter turns end at 45.
    Step(9, 0.25f);
    EXPECT_FLOAT_EQ(Target->LocalRotation(), 45);
}

TEST_F(Tweens, NeverCompleteOnceCancelledOrOrphaned)
{
    const Action fail = [] { ADD_FAILURE(); };
    // The tween cancels itself from its own callback, so neither its completion nor its follower
    // may run.
    Tween::Value(*Target, 0, 1, 0, [this](float) { Tween::Cancel(*Target); }).OnComplete(fail).Then(Record(0, 1, 1));
    Wait(2);
    EXPECT_TRUE(Values.empty());

    Tween::Move(*Target, {1, 2, 3}, 1).OnComplete(fail);
    Target->Owner().Destroy();
    Wait(2);
}

TEST_F(Tweens, OneThatThrowsEndsAndMayCancelOthersAsItIsFreed)
{
    Logged.AllowUncaught();
    Record(0, 1, 0);
    Record(0, 1, 9);
    // The deleter runs even for a null pointer, once the callback holding it is freed. Tweens are
    // thus cancelled while the failed one is being removed.
    std::shared_ptr<void> held(nullptr, [this](void*) { Tween::Cancel(*Target); });
    Tween::Value(*Target, 0, 1, 9, [held = std::move(held)](float) { throw Error("broken"); });
    Record(0, 1, 9);

    Step(3);
    EXPECT_EQ(Logged.Errors(), "broken\n");
    EXPECT_FALSE(Tween::IsTweening(*Target));
}
}
