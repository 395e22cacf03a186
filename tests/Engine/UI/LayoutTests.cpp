/*
 * Checks where layout groups put their children, how a bubble grows around its text, and how the
 * canvas scales to a screen of another shape. The expected rectangles are world coordinates, which
 * are pixels with y up from the bottom left corner of the screen.
 */
#include "Engine/UI/Layout.h"

#include "Engine/UI/Text.h"
#include "UiTest.h"

namespace Engine
{
using Layouts = Testing::UiTest;

TEST_F(Layouts, GroupsPlaceTheirActiveChildren)
{
    const struct
    {
        const char* group;
        // Three children count: one of 100, one scaled to 50, and the last of 100. In the first
        // case it starts at 5 + 100 + 10 + 50 + 10 = 175. With sizes on, it takes the 500 - 150 =
        // 350 that are left. A grid of 200 wide cells fits two columns into 500, so the last child
        // wraps to the second row.
        Rect last;  // From the group's top left corner, y up.
    } cases[] = {
        {"<LinearLayout spacing='10' padding='5 7 0 0'/>", {{175, -107}, {275, -7}}},
        {"<LinearLayout align='BottomRight'/>", {{400, -400}, {500, -300}}},
        {"<LinearLayout align='Center'/>", {{275, -250}, {375, -150}}},
        {"<LinearLayout vertical='true' stretches='true' padding='20'/>", {{20, -270}, {480, -170}}},
        {"<LinearLayout sizes='true'/>", {{150, -100}, {500, 0}}},
        {"<GridLayout cell='200 120' spacing='10 20'/>", {{0, -260}, {200, -140}}},
        {"<GridLayout cell='200 120' corner='LowerRight'/>", {{200, -120}, {400, 0}}},
        {"<GridLayout axis='Vertical' constraint='FixedRowCount' count='2'/>", {{100, -100}, {200, 0}}},
    };
    for (const auto& c : cases)
    {
        // The group hangs from the bottom left corner of the screen by its own top left corner,
        // which makes world coordinates equal to group coordinates. The odd pivot of the last
        // child shows that its edges are placed, not its pivot.
        const Transform& ui =
            Show(fmt::format(R"(<rect name="group" anchor="bottom left" pivot="top left" size="500 400">{}
            <rect/> <rect active="false"/> <rect><LayoutElement ignore="true"/></rect> <rect scale="0.5"/>
            <rect name="last" pivot="0 0.25"><LayoutElement flexible="1"/></rect></rect>)",
                             c.group));
        EXPECT_EQ(ui.Child("group/last").GetRect().WorldRect(), c.last) << c.group;
    }
}

TEST_F(Layouts, ABubbleGrowsWithItsTextAtOnce)
{
    Transform& bubble = Show(R"(<rect name="bubble">
        <LinearLayout vertical="true" sizes="true" stretches="true" padding="10"/>
        <ContentSizeFitter width="true" height="true"/><LayoutElement max="300 0"/>
        <rect name="text"><Text font="Builtin/Font" size="50" text="Hi"/></rect></rect>)")
                            .Child("bubble");
    EXPECT_LT(bubble.GetRect().Width(), 100);
    EXPECT_NEAR(bubble.GetRect().Height(), 20 + 60, 1);

    // The width stops at 300, which leaves 280 inside the padding. Five characters of 50 fit on a
    // line, so eleven need three lines of about 60. Rebuild gives the new size without a frame in
    // between.
    bubble.Child<Text>("text").SetText("一二三四五六七八九十一");
    Layout::Rebuild(bubble);
    EXPECT_EQ(bubble.GetRect().Width(), 300);
    EXPECT_NEAR(bubble.GetRect().Height(), 20 + 3 * 60, 1);
}

// The size has to be set before Show builds the canvas. 540 is half of the canvas width of 1080,
// so the scale is 0.5: the height becomes 1200 / 0.5 = 2400 units, and a corner of 100 units
// covers 50 pixels.
class TallScreen : public Testing::UiTest
{
protected:
    TallScreen() { Host.ScreenSize = {540, 1200}; }
};

TEST_F(TallScreen, TheCanvasFillsItAndItsWorldIsInPixels)
{
    const Transform& ui = Show("<rect name='corner' anchor='top right' pivot='top right'/>");
    EXPECT_EQ(ui.GetRect().Size(), Vector2(1080, 2400));
    EXPECT_EQ(ui.Child("corner").GetRect().WorldRect(), (Rect{{490, 1150}, {540, 1200}}));
}
}
