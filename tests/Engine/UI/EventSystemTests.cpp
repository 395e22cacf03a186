/*
 * Drives simulated touches and wheel turns through a canvas built from markup, and checks which
 * object receives them and what buttons, cut-outs, lists and sliders make of them. Show puts the
 * objects on the canvas and runs a frame before Thumb touches anything. A rectangle without a size
 * or position is 100 by 100 units around the middle of the 1080 by 1920 screen, where MIDDLE
 * points, and the offsets in the tests are chosen against that.
 */
#include "Engine/UI/EventSystem.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CutOut.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Slider.h"
#include "UiTest.h"

namespace Engine
{
class Pointers : public Testing::UiTest
{
protected:
    Button& CountClicks(Button& button)
    {
        button.OnClick.Add([this] { ++Clicks; });
        return button;
    }

    // The content is 3000 tall in a 500 tall window, so it scrolls from 0 at the top to 2500 at
    // the end. Its Button fills all of it, so a press anywhere on the list may become a click.
    ScrollRect& ShowList()
    {
        return Show(R"(<rect name="list" size="400 500"><Graphic/><ScrollRect content="rows"/>
                         <rect name="rows" anchor="top wide" pivot="top" size="0 3000"><Button/></rect>
                       </rect>)")
            .Child<ScrollRect>("list");
    }

    // Adds up over the whole test, so finding the same number again proves that nothing was
    // clicked in between.
    int Clicks = 0;
};

TEST_F(Pointers, TheTopmostTargetThatNothingShieldsIsHit)
{
    const struct
    {
        // Laid over an equally large image called "below". At pos 60 a rectangle starts 10 units
        // right of the middle and is missed, unless a raycastPadding of 20 widens it past that
        // point.
        const char* above;
        // False means that the ray passes on to "below", which therefore has to lie under every
        // case.
        bool isHit;
    } cases[] = {
        {"<rect name='a'><Image/></rect>", true},
        {"<rect name='a'><Button/></rect>", true},
        {"<rect name='a' pos='60 0'><Image raycastPadding='20'/></rect>", true},
        {"<rect name='a' pos='60 0'><Image/></rect>", false},
        {"<rect name='a' scale='0'><Image/></rect>", false},
        {"<rect name='a'><Image raycast='false'/></rect>", false},
        {"<rect name='a' active='false'><Image/></rect>", false},
        {"<rect><Canvas/><Raycaster/><rect name='a'><Image/></rect></rect>", true},
        {"<rect><Canvas/><rect name='a'><Image/></rect></rect>", false},
        {"<rect><Canvas enabled='false'/><rect name='a'><Canvas order='1'/><Raycaster/><Image/></rect></rect>", false},
        {"<rect name='a'><Canvas order='1'/><Raycaster/><Image/></rect><rect><Image/></rect>", true},
        {"<rect><CanvasGroup alpha='0'/><rect name='a'><Image/></rect></rect>", true},
        {"<rect><CanvasGroup blocksRaycasts='false'/><rect name='a'><Image/></rect></rect>", false},
        {"<rect pos='200 0'><RectMask/><rect name='a' size='900'><Image/></rect></rect>", false},
    };
    for (const auto& c : cases)
    {
        Transform& ui = Show(fmt::format("<rect name='below'><Image/></rect>{}", c.above));
        EXPECT_EQ(EventSystem::Raycast(MIDDLE)->Name(), c.isHit ? "a" : "below") << c.above;
        // Without this the objects of one case would still lie under the next and could take its
        // ray.
        ui.SetActive(false);
    }
}

TEST_F(Pointers, AClickBubblesUpAndNeedsARealReleaseOverThePressedButton)
{
    // The icon lies 200 units off the button, outside its rectangle, so the tap can reach the
    // button only through the parent link.
    Transform& ui = Show("<rect name='ok'><Button/><rect name='icon' pos='200 0'><Image/></rect></rect>");
    Button& button = CountClicks(ui.Child<Button>("ok"));
    Thumb.Tap(ui.Child("ok/icon"));
    EXPECT_EQ(Clicks, 1);

    // A press that leaves the button, a press that only ends on it, a cancelled touch and a tap on
    // a disabled button must each add no click.
    Thumb.Drag(MIDDLE, {0, 0});
    Thumb.Drag({0, 0}, MIDDLE);
    Thumb.Press(MIDDLE);
    Input::CancelTouches();
    Step();
    button.Interactable = false;
    Thumb.Tap(button);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(Pointers, ATapThatDestroysItsButtonStillCountsAsOverTheUi)
{
    Button& button = Show("<rect name='ok'><Button/></rect>").Child<Button>("ok");
    // The button goes away inside its own click handler, while the tap is still being delivered.
    button.OnClick.Add([&] { button.Owner().Destroy(); });
    Thumb.Tap(button);
    EXPECT_TRUE(EventSystem::IsPointerOverUi());
    // The same point is now empty, so the answer has to change with the new press.
    Thumb.Press(MIDDLE);
    EXPECT_FALSE(EventSystem::IsPointerOverUi());
}

TEST_F(Pointers, ACutOutFollowsItsTargetAndPassesTouchesOnlyThere)
{
    Transform& ui = Show(R"(<rect name="ok" pos="300 0"><Button/></rect> <rect name="other"><Button/></rect>
        <rect name="guide" anchor="stretch"><CutOutFilter target="hole"/>
          <rect name="hole"><Image/><CutOut padding="300"/></rect> <rect anchor="stretch"><Image/></rect>
        </rect>)");
    // The hole is fitted while the button is still at its old place. The button moves afterwards,
    // so it can be reached only if the hole follows it in the next frame.
    ui.Child<CutOut>("guide/hole").FitTo(ui.Child("ok").GetRect());
    ui.Child("ok").SetLocalPosition({0, 200, 0});
    Step();
    EXPECT_TRUE(Thumb.CanReach(ui.Child("ok")));
    EXPECT_FALSE(Thumb.CanReach(ui.Child("other")));
}

TEST_F(Pointers, DraggingAListCancelsTheClickAndAFlingCoastsToRest)
{
    ScrollRect& list = ShowList();
    CountClicks(list.Content().Get<Button>());
    // Ten units are still within the tolerance of a tap, so this counts as a click; the drag of
    // 200 below does not.
    Thumb.Drag(MIDDLE, MIDDLE + Vector2(0, 10));
    EXPECT_EQ(Clicks, 1);

    Thumb.Drag(MIDDLE, MIDDLE + Vector2(0, 200), 20);
    EXPECT_EQ(Clicks, 1);
    // 200 units in 20 steps are 10 a step, which at sixty steps a second makes 600.
    EXPECT_NEAR(list.Velocity.y, 600, 30);

    // At a rate r a speed v carries on for v / -ln(r).
    const float released = list.Content().AnchoredPosition().y;
    // With -ln(r) near 2, a speed of 600 carries on for 600 / 2 = 300 units. Five seconds are
    // enough for the speed to reach exactly zero.
    Wait(5);
    EXPECT_EQ(list.Velocity, Vector2(0));
    EXPECT_NEAR(list.Content().AnchoredPosition().y - released, 300, 20);
    EXPECT_EQ(list.Content().AnchoredPosition().x, 0);
}

TEST_F(Pointers, AListSpringsBackAndTheWheelStopsAtItsEnd)
{
    ScrollRect& list = ShowList();
    Thumb.Drag(MIDDLE, MIDDLE - Vector2(0, 400));
    // Pulled past its top, the content resists: it follows the finger for less than 300 of the 400
    // units.
    EXPECT_THAT(list.Content().AnchoredPosition().y, testing::AllOf(testing::Lt(-50), testing::Gt(-300)));
    Wait(1);
    EXPECT_NEAR(list.Content().AnchoredPosition().y, 0, 0.01);

    int changes = 0;
    list.OnValueChanged.Add([&] { ++changes; });
    Input::TurnWheel(MIDDLE, {0, -100});
    Step(10);
    // The end is at 3000 - 500 = 2500, however far the wheel turns. The steps that follow move
    // nothing, so they report no further change.
    EXPECT_NEAR(list.Content().AnchoredPosition().y, 2500, 0.01);
    EXPECT_EQ(changes, 1);
}

TEST_F(Pointers, ASliderKeepsItsValueInRangeAndFollowsTheFingerOnlyWhenAsked)
{
    Slider& slider = Show(R"(<rect name="bar" size="400 40"><Image/><Slider fill="fill" max="8" value="20"/>
                               <rect name="fill" anchor="stretch"/></rect>)")
                         .Child<Slider>("bar");
    // The value of 20 is cut to the maximum of 8. A tap in the middle would set 4 if the slider
    // followed it, but it does not until Interactable is set.
    Thumb.Tap(slider);
    EXPECT_EQ(slider.Value(), 8);

    slider.Interactable = true;
    // The finger ends 100 units from the left edge of a bar 400 wide: 100 / 400 * 8 = 2, and the
    // fill covers the same quarter.
    Thumb.Drag(MIDDLE, MIDDLE - Vector2(100, 0));
    EXPECT_EQ(slider.Value(), 2);
    EXPECT_EQ(slider.Child("fill").GetRect().Width(), 100);
}
}
