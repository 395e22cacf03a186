#include "Engine/Animation/SkeletonGraphic.h"
#include "Engine/Assets/Package.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Frameworks/Velkor/Components/AnimationController.h"
#include "Frameworks/Velkor/Components/AnimatorController.h"
#include "Frameworks/Velkor/Components/BlueprintList.h"
#include "Frameworks/Velkor/Components/ColorList.h"
#include "Frameworks/Velkor/Components/MaterialList.h"
#include "Frameworks/Velkor/Components/RectTransformSizePercent.h"
#include "Frameworks/Velkor/Components/SkeletalButton.h"
#include "Frameworks/Velkor/Components/SkewMeshEffect.h"
#include "Frameworks/Velkor/Components/SpriteList.h"
#include "Frameworks/Velkor/Components/TimelineList.h"
#include "Game/Components/TypewriterEffect.h"
#include "Support/FrameworkTest.h"

namespace Velkor::UI
{
namespace
{
class Widgets : public Testing::FrameworkTest
{
protected:
    Transform& Load(const std::string& name)
    {
        StartCanvas();
        return _package.Open("Screens/" + name + ".template")
            .Load<Template>(name)
            ->Instantiate(Root.Get())
            .GetTransform();
    }

private:
    Package _package{Host.PackageFolder};
};

TEST_F(Widgets, ListsCountFromOneAndKnowNamesOnlyWhenToldTo)
{
    const SceneObject& object = Show(R"(
        <rect><Image/>
          <SpriteList><item name="a" sprite="Builtin/circle"/><item name="b" sprite="Builtin/ring"/></SpriteList>
          <ColorList rename="true">
            <item name="red" color="#ff0000"/><item name="blue" color="#0000ff80"/><item name="red" color="#0000ff80"/>
          </ColorList>
          <MaterialList><item material="Default"/><item material="Grey"/></MaterialList>
        </rect>)");

    const SpriteList& sprites = object.Get<SpriteList>();
    for (const VariantKey& nothing : {VariantKey(0), VariantKey(3), VariantKey("b")})
        sprites.Use(nothing);
    EXPECT_FALSE(object.IsActive());
    sprites.Use(2);
    sprites.Use(-1);
    EXPECT_TRUE(object.IsActive());
    EXPECT_EQ(object.Get<Image>().Sprite->Name, "ring");
    EXPECT_EQ(sprites.GetIndex(), 2);

    const ColorList& colors = object.Get<ColorList>();
    EXPECT_EQ(colors.GetIndex(), 0);
    colors.Use(3);
    EXPECT_EQ(colors.GetIndex(), 2);
    EXPECT_EQ(colors.ToHtmlStringRGBA("red"), "FF0000FF");
    EXPECT_EQ(colors.ToHtmlStringRGBA(2), "0000FF80");
    EXPECT_EQ(colors.ToHtmlStringRGBA("Red"), "00000000");

    object.Get<MaterialList>().Use(2);
    EXPECT_EQ(object.Get<Image>().Material, Material::Grey);
}

TEST_F(Widgets, BlueprintCopiesKeepTheirLocalOrTheirWorldPlace)
{
    Transform& row = Load("Shelf").Child("safe/items");
    const BlueprintList& list = row.Get<BlueprintList>();
    EXPECT_EQ(list.Instantiate("Small", &row)->GetTransform().Position(), row.Position());
    EXPECT_EQ(list.Instantiate(2, &row, true)->GetTransform().Position(), Vector3(0));
    EXPECT_EQ(list.Instantiate("Large"), nullptr);
}

TEST_F(Widgets, ATimelineShowsItsFirstFrameAtOnce)
{
    const TimelineList& list = Load("Widgets").Child<TimelineList>("timed");
    EXPECT_EQ(list.Use(0, WrapMode::Hold), -1);
    EXPECT_EQ(list.Use("rise", WrapMode::Hold), 2);
    EXPECT_EQ(list.GetTransform().LocalPosition().y, 10);
    list.Evaluate(1);
    EXPECT_EQ(list.GetTransform().LocalPosition().y, 60);
    EXPECT_EQ(list.GetIndex(), 1);
}

TEST_F(Widgets, ARadialLayoutFansItsActiveChildrenOrKeepsEverySlot)
{
    const auto positions = [&](const char* align) {
        const Transform& group = Show(fmt::format(R"(
            <rect size="10 20"><RadialLayoutGroup align="{}" distance="100" paddingAngle="30"/>
              <rect/><rect active="false"/><rect/><rect/>
            </rect>)",
                                                  align))
                                     .GetTransform();
        Step();
        std::string text;
        for (const int i : {0, 2, 3})
            text += fmt::format("({} {})", RoundToInt(group.ChildAt(i).LocalPosition().x),
                                RoundToInt(group.ChildAt(i).LocalPosition().y));
        return text;
    };
    EXPECT_EQ(positions("Top"), "(-50 -87)(0 -100)(50 -87)");
    EXPECT_EQ(positions("Left"), "(-10 -80)(77 -30)(90 20)");
    EXPECT_EQ(positions("Right"), "(10 -80)(-77 -30)(-90 20)");
}

TEST_F(Widgets, APercentageRectRestoresItsLimitedAnchors)
{
    RectTransform& rect =
        Show(R"(<rect><RectTransformSizePercent min="0 0.25" max="0.5 1"/></rect>)").Get<RectTransform>();
    Step();
    rect.SetAnchors(Vector2(0), Vector2(0));
    Step();
    EXPECT_EQ(rect.AnchorMin(), Vector2(0.002f, 0.25f));
    EXPECT_EQ(rect.AnchorMax(), Vector2(0.502f, 0.998f));
    EXPECT_NEAR(rect.Width(), 540, 0.01f);
}

TEST_F(Widgets, ANestedScrollViewHandsCrossDragsOutwards)
{
    const SceneObject& outer = Show(R"(
        <rect size="800"><ScrollRect content="pages" horizontal="true" vertical="false"/>
          <rect name="pages" size="4000 800">
            <rect name="inner" size="800"><Graphic/><NestableScrollRect content="rows"/>
              <rect name="rows" size="800 4000"/>
            </rect>
          </rect>
        </rect>)");
    const RectTransform& pages = outer.Get<ScrollRect>().Content();
    const RectTransform& rows = pages.Child<RectTransform>("inner/rows");

    Thumb.Drag({540, 960}, {580, 1200});
    EXPECT_EQ(pages.AnchoredPosition().x, 0);
    EXPECT_GT(rows.AnchoredPosition().y, 100);

    Thumb.Press({540, 960});
    const float held = rows.AnchoredPosition().y;
    Thumb.MoveTo({800, 1000}, 10);
    EXPECT_GT(pages.AnchoredPosition().x, 100);
    EXPECT_EQ(rows.AnchoredPosition().y, held);
}

TEST_F(Widgets, ASkewMovesThenShearsASingleQuad)
{
    auto& skew =
        Show(R"(<rect><Image/><SkewMeshEffect hSkew="0.5" vSkew="2" offsetV2="0 10"/></rect>)").Get<SkewMeshEffect>();
    UiMesh mesh;
    mesh.AddQuad({{0, 0}, {10, 10}}, {});
    skew.ModifyMesh(mesh);
    EXPECT_EQ(mesh.Vertices[1].Position, Vector2(5, 10));
    EXPECT_EQ(mesh.Vertices[2].Position, Vector2(20, 40));

    mesh.AddQuad({}, {});
    skew.ModifyMesh(mesh);
    EXPECT_EQ(mesh.Vertices[1].Position, Vector2(5, 10));
}

TEST_F(Widgets, ASkeletalButtonClicksWhereverItIsReleased)
{
    SkeletalButton& button = Load("Widgets").Child<SkeletalButton>("knob");
    button.OnClick.Add(Events.Noting("click"));
    Thumb.Press({540, 960});
    EXPECT_EQ(button.Get<SkeletonGraphic>().CurrentClip(), "Enter");
    Thumb.MoveTo({10, 10});
    Thumb.Release();
    EXPECT_EQ(button.Get<SkeletonGraphic>().CurrentClip(), "Idle");
    EXPECT_EQ(Events.Take(), "click");
}

TEST_F(Widgets, ControllersPassOnClipEventsAndStateChanges)
{
    const Transform& widgets = Load("Widgets");
    const auto note = [](const std::string& args) { Events.Note(args); };
    AnimatorController& door = widgets.Child<AnimatorController>("door");
    door.OnReceiveEvent = note;
    door.OnStateChange = [](const std::string& from, const std::string& to) { Events.Note(from + ">" + to); };
    Step(2);
    door.SetTrigger("knock");
    Wait(0.5f);
    EXPECT_EQ(Events.Take(), ">Idle Idle>announce hello announce>Idle");

    AnimationController& chain = widgets.Child<AnimationController>("chain");
    chain.OnReceiveEvent = note;
    chain.Get<Animation>().Play();
    Wait(0.15f);
    EXPECT_EQ(Events.Take(), "hello");
    EXPECT_FALSE(chain.GetAnimation(0)->IsPlaying());
    Wait(0.1f);
    EXPECT_TRUE(chain.GetAnimation(0)->IsPlaying());
}

TEST_F(Widgets, ATypewriterRevealsOneWholeCharacterAFrame)
{
    const SceneObject& label =
        Show(R"(<rect active="false"><Text font="Builtin/Font" text="old"/><TypewriterEffect/></rect>)");
    label.Get<Game::TypewriterEffect>().SetText("a中b");
    label.GetTransform().SetActive(true);
    for (const float seconds : {0.01f, 0.1f, 0.0f, 0.0f, 1.0f})
    {
        Step(1, seconds);
        Events.Note(label.Get<Text>().GetText());
    }
    EXPECT_EQ(Events.Take(), "old a a中 a中b a中b");
}
}
}
