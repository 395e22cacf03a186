/*
 * Checks what UI markup puts on the screen by drawing it and sampling pixels. The first test shows
 * one piece of markup after another and probes two points on either side of the middle; the second
 * presses a button and compares its look with the area that takes touches.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/UI/EventSystem.h"
#include "Support/Picture.h"
#include "UiTest.h"

namespace Engine
{
using Canvases = Testing::UiTest;

TEST_F(Canvases, GroupsEffectsFillsAndMasksDecideWhatShows)
{
    const Color red{1, 0, 0};
    const struct
    {
        const char* objects;
        // A rect at pos 50 50 covers the first point and not the second, so the pair tells clipped
        // from unclipped.
        Color upperRight, lowerLeft;
    } cases[] = {
        {"<Image color='#ff0000'/>", red, red},
        {"<Canvas enabled='false'/><rect><Image/></rect>", Color::BLACK, Color::BLACK},
        {"<rect><Canvas order='1'/><Image color='#ff0000'/></rect><rect><Image/></rect>", red, red},
        {"<CanvasGroup alpha='0.5'/><rect><Canvas order='1'/><Image color='#ff0000'/></rect>",
         {0.5f, 0, 0},
         {0.5f, 0, 0}},
        {"<UiEffect color='#ff0000'/><Image/><rect pos='50 50'><Image/></rect>", Color::WHITE, red},
        {"<UiEffect color='#ff0000' children='true'/><rect><Image/></rect>", red, red},
        {"<Image fill='Radial' amount='0.2'/>", Color::WHITE, Color::BLACK},
        {"<Image fill='Radial' amount='0.4' reversed='true'/>", Color::BLACK, Color::WHITE},
        {"<Image fill='Vertical' amount='0.5'/>", Color::BLACK, Color::WHITE},
        {"<Image sprite='Builtin/rounded' fill='Horizontal' amount='0.5' reversed='true'/>", Color::WHITE,
         Color::BLACK},
        {"<rect pos='50 50'><RectMask/><rect size='900'><Image/></rect></rect>", Color::WHITE, Color::BLACK},
        {"<rect pos='50 50'><Image/><Mask/><rect size='900'><Image color='#ff0000'/></rect></rect>", red, Color::BLACK},
        {"<rect pos='50 50'><Image/><CutOut/></rect><rect><Image color='#ff0000'/></rect>", Color::BLACK, red},
    };
    for (const auto& c : cases)
    {
        Transform& ui = Show(fmt::format("<rect>{}</rect>", c.objects));
        const Testing::Picture picture(0.25f);
        // For the radial fills, take angles clockwise from the top: 0.2 spans 72 degrees and
        // reaches this point at 45, while 0.4 reversed runs back to 216 and takes in the other at
        // 225.
        EXPECT_THAT(picture.At(MIDDLE + 30.0f), Testing::LooksLike(c.upperRight)) << c.objects;
        EXPECT_THAT(picture.At(MIDDLE - 30.0f), Testing::LooksLike(c.lowerLeft)) << c.objects;
        // Hidden again, or it would show in the next case's picture.
        ui.SetActive(false);
    }
}

TEST_F(Canvases, APressedButtonShrinksButKeepsItsTouchArea)
{
    Show("<rect size='400'><Image/><Button sink='0.2'/></rect>");
    const Vector2 edge = MIDDLE + Vector2(190, 0);
    Thumb.Press(edge);
    Wait(0.2f);
    // Sinking by 0.2 draws the half width of 200 at 160, so the point at 190 turns black while
    // still counting as over the button.
    EXPECT_THAT(Testing::Picture().At(edge), Testing::LooksLike(Color::BLACK));
    EXPECT_TRUE(EventSystem::IsPointerOverUi());

    Thumb.Release();
    Wait(0.2f);
    EXPECT_THAT(Testing::Picture().At(edge), Testing::LooksLike(Color::WHITE));
}
}
