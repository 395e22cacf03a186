/*
 * Exercises both directions of the bridge against a fake native side: calls out, whose arguments
 * are recorded and whose results are scripted, and answers back, which are posted by object and
 * method name. Posted answers wait for a later frame, so no listener runs inside Post.
 */
#include "Engine/Native/NativeBridge.h"

#include "Engine/Scene/Transform.h"
#include "Support/EngineTest.h"

namespace Engine
{
using NativeBridgeTest = Testing::EngineTest;

TEST_F(NativeBridgeTest, MissingClassesAndResultsOfTheWrongTypeGiveDefaults)
{
    Native->MissingClasses = {"Absent"};
    Native->Results["count"] = 3;
    const NativeObject present = NativeBridge::OpenClass("Present");

    EXPECT_EQ(present.Call<int>("count", "text", true, 2, 0.5f), 3);
    // The scripted result is the number 3, which is no string, so the empty default comes back.
    EXPECT_EQ(present.Call<std::string>("count"), "");
    EXPECT_EQ(NativeBridge::OpenClass("Absent").Call<int>("count"), 0);
    // The call on the absent class never reached the native side.
    EXPECT_THAT(Native->TakeCalls(), testing::ElementsAre("count(text, true, 2, 0.5)", "count()"));
}

TEST_F(NativeBridgeTest, AnswersArriveInALaterFrameAndOutliveBadNeighbours)
{
    Logged.AllowUncaught();
    SceneObject& object = SceneObject::Create("Services");
    std::string heard;
    NativeBridge::Listen(object.GetTransform(), "Fail", [](const std::string&) { throw Error("bad answer"); });
    NativeBridge::Listen(object.GetTransform(), "Echo", [&](const std::string& text) {
        heard += text;
        NativeBridge::Post("Services", "Echo", "b");
    });
    for (const char* method : {"Unknown", "Fail", "Echo"})
        NativeBridge::Post("Services", method, "a");
    EXPECT_EQ(heard, "");

    Step();
    EXPECT_EQ(heard, "a");
    object.Destroy();
    Step(3);
    // Each Echo posts another, so a listener still alive through all three frames would have made
    // this abbb.
    EXPECT_EQ(heard, "ab");
}
}
