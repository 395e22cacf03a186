/*
 * Checks when the hooks of scripts run as their objects are switched, moved, copied and destroyed.
 * A Recorder logs its hooks to one shared string and runs actions that a test plugs into it, so a
 * test can throw, switch or reparent from inside a hook. Step then advances the frames, and the
 * checks read the log, counters or references.
 */
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Script.h"
#include "Support/EngineTest.h"

namespace
{
using namespace Engine;
using SceneObjects = Testing::EngineTest;

std::string heard;

struct Recorder : Script
{
    Action EachFrame;
    Action WhenDisabled;
    Ref<Transform> Target;
    int Number = 0;

    void Describe(Fields& fields) override { fields("target", Target)("number", Number); }
    void OnCreate() override { heard += "create "; }
    void OnEnable() override { heard += "enable "; }
    void OnStart() override { heard += "start "; }
    void OnLateUpdate() override { heard += "late "; }
    void OnDestroy() override { heard += "destroy "; }

    void OnDisable() override
    {
        heard += "disable ";
        Invoke(WhenDisabled);
    }

    void OnUpdate() override
    {
        // Logged before the action, so a frame whose action throws still leaves its word.
        heard += "update ";
        if (EachFrame)
            EachFrame();
    }
};

TEST_F(SceneObjects, HooksFollowTheInheritedActiveStateAndDestructionWaitsForTheFrameEnd)
{
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    // The inherited inactive state holds back even OnCreate, so the log stays empty until the
    // parent is switched on.
    const Ref<Recorder> recorder = SceneObject::Create("child", &parent.GetTransform()).Add<Recorder>();
    Step();
    EXPECT_EQ(heard, "");

    parent.SetActive(true);
    Step();
    EXPECT_EQ(std::exchange(heard, ""), "create enable start update late ");

    parent.Destroy();
    // A second request must not repeat the hooks: the log below holds one disable and one destroy.
    parent.Destroy();
    EXPECT_TRUE(recorder);
    Step();
    EXPECT_EQ(heard, "update late disable destroy ");
    EXPECT_FALSE(recorder);
    EXPECT_THROW(recorder->SetEnabled(true), Error);
}

TEST_F(SceneObjects, AnErrorEndsOnlyItsOwnHook)
{
    Logged.AllowUncaught();
    int frames = 0;
    SceneObject::Create("bad").Add<Recorder>().EachFrame = [] { throw Error("broken"); };
    SceneObject::Create("good").Add<Recorder>().EachFrame = [&] { ++frames; };
    Step(2);
    EXPECT_EQ(frames, 2);
    // One line for each frame: the throwing script is called again in the second frame rather than
    // switched off.
    EXPECT_EQ(Logged.Errors(), "broken\nbroken\n");
}

TEST_F(SceneObjects, ScriptsMaySwitchEachOtherDuringAPass)
{
    std::vector<Recorder*> scripts;
    std::vector<int> updates(8);
    // The actions keep references into updates, so the vector needs its full size before this
    // loop.
    for (int& count : updates)
        (scripts.emplace_back(&SceneObject::Create("script").Add<Recorder>()))->EachFrame = [&count] { ++count; };
    scripts[0]->EachFrame = [&] {
        for (Recorder* script : scripts)
            script->SetEnabled(false);
        scripts[7]->SetEnabled(true);
    };
    Step(3);
    // Script 0 lost its counter to the action above. Scripts 1 to 6 are off before their turn in
    // the first pass. Script 7, switched off and on within that pass, sits it out and counts
    // frames 2 and 3.
    EXPECT_EQ(updates, (std::vector{0, 0, 0, 0, 0, 0, 0, 2}));
}

TEST_F(SceneObjects, ACopyPointsIntoItselfAndKeepsOutsideReferences)
{
    Transform& outside = SceneObject::Create("outside").GetTransform();
    SceneObject& original = SceneObject::Create("original");
    Transform& inner = SceneObject::Create("inner", &original.GetTransform()).GetTransform();
    inner.SetActive(false);
    original.Add<Recorder>().Target = inner;
    original.Get<Recorder>().Number = 7;
    inner.Owner().Add<Recorder>().Target = outside;

    const Recorder& copy = original.Instantiate().Get<Recorder>();
    EXPECT_EQ(copy.Number, 7);
    // Target pointed inside the copied tree, so it must lead to the copy's own inner, while the
    // one aimed outside stays as it was.
    EXPECT_EQ(copy.Target.Get(), &copy.Child("inner"));
    EXPECT_EQ(copy.Child<Recorder>("inner").Target.Get(), &outside);
    EXPECT_FALSE(copy.Child("inner").IsActive());
    EXPECT_THAT([&] { (void)copy.Child("inner/lost"); },
                testing::ThrowsMessage<Error>("original has no child \"inner/lost\""));
}

TEST_F(SceneObjects, ARoutineStepsAtOnceAndThenOnceAFrame)
{
    int steps = 0;
    SceneObject::Create("host").Add<Recorder>().StartRoutine([&] { return ++steps < 3; });
    EXPECT_EQ(steps, 1);
    Step();
    EXPECT_EQ(steps, 2);
    // The third call returns false (3 < 3), which ends the routine, so the four frames left over
    // add nothing.
    Step(5);
    EXPECT_EQ(steps, 3);
}

TEST_F(SceneObjects, ChildrenStopWithTheirParentWhateverItsHookDoesToThem)
{
    SceneObject& pool = SceneObject::Create("pool");
    pool.SetActive(false);
    SceneObject& parent = SceneObject::Create("parent");
    Recorder& hidden = SceneObject::Create("hidden", &parent.GetTransform()).Add<Recorder>();
    Recorder& moved = SceneObject::Create("moved", &parent.GetTransform()).Add<Recorder>();
    // Runs inside parent.SetActive(false). One child is switched off by itself and the other
    // leaves for a parent that is already inactive, yet both must end up stopped.
    parent.Add<Recorder>().WhenDisabled = [&] {
        hidden.SetActive(false);
        moved.GetTransform().SetParent(&pool.GetTransform());
    };

    parent.SetActive(false);
    EXPECT_FALSE(hidden.IsRunning());
    EXPECT_FALSE(moved.IsRunning());
}

TEST_F(SceneObjects, DestructionSparesWhatAHookMovesAwayAndEndsWhatItAdds)
{
    SceneObject& parent = SceneObject::Create("parent");
    Recorder& first = SceneObject::Create("first", &parent.GetTransform()).Add<Recorder>();
    const Ref<Recorder> saved = SceneObject::Create("saved", &parent.GetTransform()).Add<Recorder>();
    bool latecomerEnded = false;
    // Runs during the destruction at the frame's end. Moving saved to the root takes it out of the
    // doomed tree, while the script added to parent must still get its OnDisable.
    first.WhenDisabled = [&] {
        saved->GetTransform().SetParent(nullptr);
        parent.Add<Recorder>().WhenDisabled = [&] { latecomerEnded = true; };
    };

    parent.Destroy();
    Step();
    EXPECT_TRUE(saved->IsRunning());
    EXPECT_TRUE(latecomerEnded);
}
}
