/*
 * Checks skeletons, animators, clips and timelines by stepping frames of a fixed length and
 * comparing where things end up. The fixture builds its assets from XML and is itself the resolver
 * that they find each other through. Make() turns a piece of XML into a live object, the test sets
 * it going, and HandIsAt() measures the tip of the arm. The expected positions follow from the
 * clips' keys, so changing a key, a pivot or a length changes the numbers in the tests.
 */
#include "ArchiveBuilder/Markup/XmlFile.h"
#include "Engine/Animation/Animation.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Animation/TimelinePlayer.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"

namespace
{
using namespace Engine;

Element Xml(std::string_view text)
{
    return ArchiveBuilder::XmlFile(text, "test").ToElement();
}

// Strings the arguments together, so that the length of the text counts the events.
struct Listener final : Component, ClipListener
{
    std::string Heard;

    void OnClipEvent(const ClipEvent& event) override { Heard += event.Argument; }
};

/// A figure of an upper and a lower arm along the x axis, with clips that tell themselves apart by where they put it.
class Animations : public Testing::EngineTest, public AssetResolver
{
protected:
    Animations()
    {
        // The clips come before the figure that names them, since Find() gives null for a name not
        // yet added.
        Add<ClipSet>("clips", R"(<clips>
            <clip name="idle" length="1" loop="true"/>
            <clip name="move" length="1" loop="true"><track target="upper wing" property="y" keys="0:100"/></clip>
            <clip name="bend" length="1"><track target="upper" property="rotation" keys="0:0 1:90"/></clip>
            <clip name="hurt" length="0.5"><track target="lower" property="x" keys="0:8"/></clip>
            <clip name="fold" length="1"><track target="lower" property="scale" keys="0:0"/></clip>
            <clip name="slide" length="1" loop="true">
              <track target="child" property="x" keys="0:0 1:10"/><event time="0" name="Send" argument="a"/>
            </clip>
          </clips>)");
        Add<Figure>("arm", R"(<figure scale="0.5" skins="a b" clips="clips">
            <bone name="upper" pivot="10 0"/><bone name="lower" parent="0" pivot="20 0"/>
          </figure>)");
        Add<AnimatorGraph>("graph", R"(<animator>
            <layer name="Base">
              <state name="idle"/><state name="move" while="move"/><state name="bend" trigger="bend" next="idle"/>
              <state name="fold" trigger="fold"/>
            </layer>
            <layer name="Hurt" weight="0"><state name="rest" clip="none"/><state name="hurt" trigger="hurt" next="rest"/></layer>
          </animator>)");
    }

    template <class T>
    AssetPtr<T> Add(const std::string& name, std::string_view xml)
    {
        const auto asset = std::make_shared<T>(Xml(xml), *this);
        _assets[name] = asset;
        return asset;
    }

    SceneObject& Make(const std::string& inside)
    {
        return Template(Xml("<object>" + inside + "</object>"), *this).Instantiate();
    }

    // The hand is the point (30, 0) of the resting arm, carried along by the lower bone. The
    // figure's own scale does not enter into it.
    static testing::AssertionResult HandIsAt(const SceneObject& arm, Vector2 expected)
    {
        const Vector2 hand = arm.Get<Skeleton>().BonePoint(1, {30, 0});
        return testing::AssertionResult(glm::distance(hand, expected) < 1e-3f) << hand.x << ' ' << hand.y;
    }

private:
    AssetPtr<Asset> Find(std::string_view path) override { return _assets[std::string(path)]; }

    std::map<std::string, AssetPtr<Asset>> _assets;
};

TEST_F(Animations, BonesCarryTheirChildrenAndFollowersAndQueuedClipsTakeOver)
{
    SceneObject& arm = Make(R"(<SkeletonAnimation figure="arm" clip="bend" loop="false" speed="2"/>
                               <object name="glove"><BoneFollower skeleton=".." bone="lower" offset="10 0"/></object>)");
    // One second at speed 2 is past the end of bend, which holds its last key. The hand, 20 from
    // the pivot at (10, 0), has turned by 90 degrees to (10, 20). The glove sits at the same
    // point, halved by the figure's scale, hence y = 10.
    Step(4, 0.25f);
    EXPECT_TRUE(HandIsAt(arm, {10, 20}));
    EXPECT_NEAR(arm.GetTransform().Child("glove").Position().y, 10, 1e-3f);

    Skeleton& skeleton = arm.Get<Skeleton>();
    skeleton.Play("bend", false);
    skeleton.Queue("move", true, 0.5f);
    // At speed 2 this frame covers 0.5 seconds of the clip, the time given to Queue, so move has
    // fully taken over.
    Step(1, 0.25f);
    EXPECT_TRUE(HandIsAt(arm, {30, 100}));
    EXPECT_THROW(skeleton.SetSkin("c"), Error);
}

TEST_F(Animations, AnAnimatorFollowsItsParametersAndAddsItsLayersUp)
{
    SceneObject& arm = Make(R"(<SkeletonAnimation figure="arm"/><Animator graph="graph"/>)");
    Animator& animator = arm.Get<Animator>();
    animator.SetBool("move", true);
    animator.SetTrigger("hurt");
    // Both layers play, but Hurt has weight 0 and its shift of 8 does not show yet.
    Step(1, 0.25f);
    EXPECT_TRUE(HandIsAt(arm, {30, 100}));

    animator.SetLayerWeight(animator.LayerIndex("Hurt"), 0.5f);
    // After 0.375 of its 0.5 seconds hurt is still playing, and half its weight adds 4 to x: 30
    // becomes 34.
    Step(1, 0.125f);
    EXPECT_TRUE(HandIsAt(arm, {34, 100}));

    animator.SetTrigger("bend");
    animator.Speed = 0;
    // At speed 0 the state must not run out, however long the wait.
    Wait(3);
    EXPECT_EQ(animator.CurrentState(), "bend");
    animator.Speed = 1;
    // Bend ends after one second and leads to idle, which gives way to move because that parameter
    // is still set.
    Wait(1.2f);
    EXPECT_EQ(animator.CurrentState(), "move");

    arm.SetActive(false);
    EXPECT_EQ(animator.CurrentState(), "idle");
}

TEST_F(Animations, WhatBothClipsHideStaysHiddenInACrossfade)
{
    SceneObject& arm = Make(R"(<SkeletonAnimation figure="arm"/><Animator graph="graph"/>)");
    // Fold shrinks the lower arm to nothing. Halfway in from idle its scale is 0.5, so the hand is
    // at 20 + 10 * 0.5 = 25. Triggered again, fold fades into itself, and with scale 0 on both
    // sides the hand stays at the pivot, 20.
    for (const Vector2 halfway : {Vector2(25, 0), Vector2(20, 0)})
    {
        arm.Get<Animator>().SetTrigger("fold");
        Step(1, 0.05f);
        EXPECT_TRUE(HandIsAt(arm, halfway));
    }
}

TEST_F(Animations, ClipsAndTimelinesMoveObjectsAndRaiseEachEventOnce)
{
    SceneObject& root = Make(R"(<Animation clips="clips" clip="slide"/><TimelinePlayer/><object name="child"/>)");
    const Listener& listener = root.Add<Listener>();
    const Transform& child = root.GetTransform().Child("child");
    // After 2.25 seconds the loop is a quarter through its third round, at x = 2.5, and the event
    // at time 0 has come up in each round.
    Step(9, 0.25f);
    EXPECT_FLOAT_EQ(child.LocalPosition().x, 2.5f);
    EXPECT_EQ(listener.Heard, "aaa");

    root.Get<TimelinePlayer>().Play(Add<Timeline>("rise", R"(<timeline length="1">
        <track target="child" property="y" keys="0:0 1:4" ease="InQuad"/></timeline>)"),
                                    WrapMode::Hold);
    // Halfway through, InQuad gives 0.5 * 0.5 = 0.25 of the way to 4.
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(child.LocalPosition().y, 1);
    Step(9, 0.25f);
    EXPECT_FLOAT_EQ(child.LocalPosition().y, 4);
}

TEST_F(Animations, ATemplateIsRefusedWhenItsClipsDoNotFit)
{
    // In turn: a clip that the figure lacks, an animator with no skeleton beside it, and a clip
    // whose target "child" does not exist.
    for (const char* inside : {R"(<SkeletonAnimation figure="arm" clip="fly"/>)", R"(<Animator graph="graph"/>)",
                               R"(<Animation clips="clips" clip="slide"/>)"})
        EXPECT_THROW(Make(inside), ContentError) << inside;
}
}
