/*
 * Checks the placement of transforms under parents, the layout of anchored rectangles and what
 * survives a change of scene. Placements are compared with values worked out by hand. Rectangles
 * and levels are built from Element trees through a Template, whose asset lookups go to a resolver
 * that finds nothing.
 */
#include "Engine/Assets/Element.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"

namespace
{
using namespace Engine;
using Transforms = Testing::EngineTest;

void ExpectNear(const Vector3& actual, const Vector3& expected)
{
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ' ' << actual.y << ' ' << actual.z;
}

struct NoAssets final : AssetResolver
{
    AssetPtr<Asset> Find(std::string_view) override { return nullptr; }
} noAssets;

TEST_F(Transforms, ReparentingKeepsLocalOrWorldPlacementThroughAMirror)
{
    Transform& mirror = SceneObject::Create("mirror").GetTransform();
    mirror.SetLocalPosition({10, 0, 1});
    mirror.SetLocalScale({-2, 2, 1});
    Transform& child = SceneObject::Create("child").GetTransform();
    child.SetLocalPosition({1, 1, 1});
    child.SetLocalRotation(-30);
    EXPECT_FLOAT_EQ(child.LocalRotation(), 330);

    child.SetParent(&mirror);
    // x is 10 - 2 * 1 = 8, y is 2 * 1 = 2 and z is 1 + 1 = 2. The mirrored x axis also turns the
    // child's -30 degrees into 30.
    ExpectNear(child.Position(), {8, 2, 2});
    EXPECT_FLOAT_EQ(child.Rotation(), 30);

    // A point away from the origin shows rotation and mirroring too, which the position alone
    // would miss.
    const Vector3 tip = child.TransformPoint({3, 1, 0});
    child.SetParent(nullptr, true);
    EXPECT_EQ(child.Parent(), nullptr);
    ExpectNear(child.TransformPoint({3, 1, 0}), tip);

    child.SetParent(&mirror);
    EXPECT_THROW(mirror.SetParent(&child), Error);
}

TEST_F(Transforms, RectanglesFollowTheirAnchorsWhenTheParentIsResized)
{
    const Element bar{"rect",
                      {{"name", "bar"},
                       {"anchor", "top wide"},
                       {"pivot", "top"},
                       {"size", "0 40"},
                       {"margin", "10 0 30 0"},
                       {"pos", "0 -5"}}};
    const Template layout({"rect", {{"size", "200 100"}}, {bar}}, noAssets);
    RectTransform& parent = layout.Instantiate().GetTransform().GetRect();
    RectTransform& child = parent.Child("bar").GetRect();
    // The parent spans -100 to 100 across and -50 to 50 upwards. Margins of 10 and 30 give x from
    // -90 to 70; the top edge is 50 - 5 = 45 and the bottom lies 40 below it.
    EXPECT_EQ(child.WorldRect(), (Rect{{-90, 5}, {70, 45}}));

    parent.SetSize({400, 300});
    EXPECT_EQ(child.WorldRect(), (Rect{{-190, 105}, {170, 145}}));

    child.SetLocalPosition({0, 0, 0});
    // The pivot now sits at the parent's centre, 150 below the top edge that the bar is anchored
    // to.
    EXPECT_EQ(child.AnchoredPosition(), Vector2(0, -150));
}

TEST_F(Transforms, KeptObjectsOutliveTheSceneThatAnotherReplaces)
{
    const Ref<SceneObject> lost = SceneObject::Create("lost");
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    SceneManager::KeepAcrossScenes(*kept);

    const Template level({"object", {{"name", "Level"}}, {{"object", {{"name", "Root"}}}}}, noAssets);
    SceneManager::Open(level, true);
    Step();
    // Opened with true, the level joins the current scene, which stays the active one.
    EXPECT_TRUE(lost);
    EXPECT_EQ(SceneManager::ActiveScene().Find("Root"), nullptr);

    SceneManager::Open(level, false);
    Step();
    EXPECT_FALSE(lost);
    EXPECT_EQ(SceneManager::FindObject("kept"), kept.Get());
    EXPECT_EQ(SceneManager::OpenScenes().size(), 1u);
    EXPECT_NE(SceneManager::ActiveScene().Find("Root"), nullptr);
}
}
