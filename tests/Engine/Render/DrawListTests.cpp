/*
 * Records rectangles, sprites, clips and masks in a DrawList, draws it into a Picture and compares
 * single pixels. The list decides which quads share a batch, so several tests also count batches
 * or draw calls, while the pixels prove that merging did not change what covers what. Clips and
 * masks work as stacks: each applies to what is recorded until it is popped. Coordinates are those
 * of the list, with y pointing up, whatever the scale of the picture.
 */
#include "Engine/Render/Primaries.h"
#include "Engine/Render/Texture.h"
#include "Support/EngineTest.h"
#include "Support/Picture.h"

namespace Testing
{
namespace
{
using namespace Engine;

const Rect ALL{{0, 0}, {100, 100}};

class Drawing : public testing::Test
{
protected:
    // Without a texture the rectangle is plain colour.
    void Fill(const Rect& rect, Color color) { List.AddRect(nullptr, {}, rect, {}, {color}); }

    // What is recorded between BeginMask and EndMask becomes the shape and is not shown itself.
    // The mask stays in force until the caller pops it.
    void OpenMask(const Rect& shape, bool inverted)
    {
        List.BeginMask();
        Fill(shape, RED);
        List.EndMask(inverted);
    }

    LogCapture Logged;
    DrawList List{ALL.Max};
};

TEST_F(Drawing, EveryPaintBlendsAsItSaysWithinOneCall)
{
    // All are orange over blue. Half alpha gives half of each, (0.5, 0.25, 0.5); the flash moves
    // the orange halfway to white; the additive paint adds half the orange and keeps the blue
    // whole.
    const struct
    {
        Engine::Paint Paint;
        Color Expected;
    } cases[] = {
        {{}, {1, 0.5f, 0}},
        {{.Tint = {0.5f, 1, 1}}, {0.5f, 0.5f, 0}},
        {{.Tint = {1, 1, 1, 0.5f}}, {0.5f, 0.25f, 0.5f}},
        {Paint::Of(Material::Grey, Color::WHITE), {0.59f, 0.59f, 0.59f}},
        {{.Flash = 0.5f}, {1, 0.75f, 0.5f}},
        {Paint::Of(Material::Additive, {1, 1, 1, 0.5f}), {0.5f, 0.25f, 1}},
    };
    const auto orange = PlainSprite({1, 0.5f, 0}, {10, 10});
    List.Background = BLUE;
    // Ten units wide and ten apart, so the sprites touch without overlapping.
    for (size_t i = 0; i < std::size(cases); ++i)
        List.AddSprite(*orange, {.Origin = {5 + 10 * i, 5}}, cases[i].Paint);

    const Picture picture(List);
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_THAT(picture.At({5 + 10 * i, 5}), LooksLike(cases[i].Expected)) << "case " << i;
    // Each quad carries its own paint, so a change of paint does not split the call.
    EXPECT_EQ(picture.DrawCalls(), 1);
}

TEST_F(Drawing, TextAndPicturesTakeBatchesOfTheirOwnAndStillShowInTheOrderRecorded)
{
    const auto red = PlainSprite(RED, {40, 40});
    Fill({{0, 0}, {40, 40}}, GREEN);                 // Plain colour draws as text does.
    List.AddSprite(*red, {.Origin = {70, 20}}, {});  // Beside it.
    Fill({{0, 60}, {40, 100}}, BLUE);                // Joins the green, since nothing since lies under it.
    Fill({{60, 10}, {80, 30}}, Color::WHITE);        // Over the red, so after it.
    List.AddSprite(*red, {.Origin = {30, 30}}, {});  // Over the green, and clear of the white.

    // The batches are green with blue, then both reds, then white. A quad may join an earlier
    // batch only if nothing recorded since lies under it; the second red can pass the white
    // because the two do not meet.
    EXPECT_EQ(List.Batches().size(), 3u);
    const Picture picture(List);
    const struct
    {
        Vector2 Point;
        Color Shown;
    } cases[] = {{{5, 5}, GREEN}, {{35, 35}, RED}, {{20, 80}, BLUE}, {{70, 20}, Color::WHITE}, {{85, 5}, RED}};
    for (const auto& c : cases)
        EXPECT_THAT(picture.At(c.Point), LooksLike(c.Shown)) << c.Point.x << ", " << c.Point.y;
    EXPECT_EQ(picture.DrawCalls(), 3);

    List.Clear();
    EXPECT_TRUE(List.Batches().empty() && List.Quads().empty());
}

TEST_F(Drawing, SmallTextAndPicturesThatOverlapShareOneCallInTheOrderRecorded)
{
    const auto red = PlainSprite(RED, {10, 10});
    List.AddSprite(*red, {.Origin = {20, 20}}, {});
    Fill({{20, 20}, {30, 30}}, GREEN);
    List.AddSprite(*red, {.Origin = {30, 30}}, {});
    Fill({{28, 28}, {40, 40}}, BLUE);

    const Picture picture(List);
    // The last point is red over green, just below the blue, which begins at 28.
    const struct
    {
        Vector2 Point;
        Color Shown;
    } cases[] = {{{17, 17}, RED}, {{22, 22}, GREEN}, {{27, 27}, RED}, {{33, 33}, BLUE}, {{29, 26}, RED}};
    for (const auto& c : cases)
        EXPECT_THAT(picture.At(c.Point), LooksLike(c.Shown)) << c.Point.x << ", " << c.Point.y;
    // Plain and pictured quads alternate and each overlaps the one before, so batches by kind
    // alone would take four calls.
    EXPECT_EQ(picture.DrawCalls(), 1);
}

TEST_F(Drawing, APictureStandsUprightAndItsClearPixelsLendNoColour)
{
    // The rows run from the top down: red above, and below it a green that is fully clear.
    const auto sprite = SpriteOf({{1, 2}, {255, 0, 0, 255, /* below */ 0, 255, 0, 0}});
    List.Background = BLUE;
    List.AddSprite(*sprite, {}, ALL, {});

    const Picture picture(List);
    EXPECT_THAT(picture.At({50, 90}), LooksLike(RED));
    // Halfway between the two pixels, half the red covers half the blue. Any green here would have
    // leaked from the clear pixel.
    EXPECT_THAT(picture.At({50, 50}), LooksLike({0.5f, 0, 0.5f}));
    EXPECT_THAT(picture.At({50, 10}), LooksLike(BLUE));
}

TEST_F(Drawing, AShrunkenPictureIsAveraged)
{
    Bitmap stripes{{64, 64}};
    for (int i = 0; i < 64 * 64; ++i)
    {
        // One column in four is white, so the average is a quarter. Eight texels fall on each
        // drawn pixel, and picking single ones would give black or white.
        const uint8_t shade = i % 4 == 0 ? 255 : 0;
        stripes.Rgba.insert(stripes.Rgba.end(), {shade, shade, shade, 255});
    }
    const auto sprite = SpriteOf(stripes);
    List.AddSprite(*sprite, {}, {{0, 0}, {8, 8}}, {});
    EXPECT_THAT(Picture(List).At({4, 4}), LooksLike({0.25f, 0.25f, 0.25f}));
}

TEST_F(Drawing, ClipsNestAtAnyWindowSize)
{
    List.PushClip({{0, 0}, {60, 100}});
    // Meets the first clip in the area from 40 to 60 across and 0 to 50 up, and only there does
    // the red show.
    List.PushClip({{40, 0}, {100, 50}});
    Fill(ALL, RED);
    List.PopClip();
    // The outer clip still holds and cuts this off at 60.
    Fill({{0, 80}, {100, 100}}, GREEN);
    List.PopClip();

    // Clips have to be scaled along with the window, or the points would fall on the wrong side at
    // one of the sizes.
    for (const float scale : {0.5f, 2.0f})
    {
        const Picture picture(List, scale);
        EXPECT_THAT(picture.At({50, 25}), LooksLike(RED));
        EXPECT_THAT(picture.At({10, 90}), LooksLike(GREEN));
        for (const Vector2 outside : {Vector2(35, 25), {65, 25}, {50, 55}, {65, 90}})
            EXPECT_THAT(picture.At(outside), LooksLike(Color::BLACK)) << outside.x << ", " << outside.y;
    }
}

TEST_F(Drawing, MasksNestInvertAndLeaveNothingBehind)
{
    OpenMask({{0, 0}, {50, 100}}, false);
    // Inverted, so it hides the lower half. With the outer mask, only the upper left quarter is
    // left for the green.
    OpenMask({{0, 0}, {100, 50}}, true);
    Fill(ALL, GREEN);
    List.PopMask();
    // Only the outer mask is left, so the strip shows in the left half, even where the inner mask
    // hid the green.
    Fill({{0, 0}, {100, 10}}, Color::WHITE);
    List.PopMask();
    // Has to start from nothing; remains of the earlier masks would hide this corner, which lies
    // outside the left half.
    OpenMask({{80, 80}, {100, 100}}, false);
    Fill(ALL, BLUE);
    List.PopMask();
    // A shape wholly off the canvas covers no pixel, so the red may show nowhere.
    OpenMask({{200, 200}, {300, 300}}, false);
    Fill(ALL, RED);
    List.PopMask();

    const Picture picture(List);
    EXPECT_THAT(picture.At({25, 75}), LooksLike(GREEN));
    EXPECT_THAT(picture.At({25, 5}), LooksLike(Color::WHITE));
    EXPECT_THAT(picture.At({90, 90}), LooksLike(BLUE));
    for (const Vector2 hidden : {Vector2(25, 25), {75, 75}, {75, 5}})
        EXPECT_THAT(picture.At(hidden), LooksLike(Color::BLACK)) << hidden.x << ", " << hidden.y;
}

TEST_F(Drawing, AMaskTakesTheShapeOfItsPicture)
{
    // Only alpha makes the shape: the left pixel is opaque though black, the right one clear.
    const auto leftHalf = SpriteOf({{2, 1}, {0, 0, 0, 255, 0, 0, 0, 0}});
    List.BeginMask();
    List.AddSprite(*leftHalf, {}, ALL, {});
    List.EndMask();
    Fill(ALL, GREEN);

    const Picture picture(List);
    // Alpha fades between the pixel centres at 25 and 75, to about 0.6 here and 0.4 at 55, so the
    // mask has to cut near one half.
    EXPECT_THAT(picture.At({45, 50}), LooksLike(GREEN));
    EXPECT_THAT(picture.At({55, 50}), LooksLike(Color::BLACK));
}

TEST_F(Drawing, SlicedBordersKeepTheirSizeUntilThereIsNoRoom)
{
    Sprite panel = *PlainSprite(RED, {40, 40});
    panel.BorderMin = panel.BorderMax = {10, 10};

    List.AddSliced(panel, {}, ALL, {});
    ASSERT_EQ(List.Quads().size(), 9u);
    // The first quad is the lower left corner and keeps its 10 units. Its inner point is a quarter
    // into the picture, and as v runs downwards, that is 0.25 and 0.75.
    EXPECT_EQ(List.Quads()[0][2].Position, Vector2(10, 10));
    EXPECT_EQ(List.Quads()[0][2].Uv, Vector2(0.25f, 0.75f));

    List.Clear();
    // Two borders of 10 do not fit into a width of 10, so they shrink to 5 and the middle column
    // drops out, leaving two columns of three. The height has room enough, but its borders shrink
    // by the same factor, so corners keep their shape.
    List.AddSliced(panel, {}, {{0, 0}, {10, 100}}, {});
    ASSERT_EQ(List.Quads().size(), 6u);
    EXPECT_EQ(List.Quads()[0][2].Position, Vector2(5, 5));
}

TEST_F(Drawing, AShrunkenPictureIsAveragedAndAGrownWindowGetsItsDetailBack)
{
    // A red and green chequer above plain blue.
    Bitmap bitmap{{64, 64}};
    for (int i = 0; i < 64 * 64; ++i)
    {
        // Column plus row, odd or even, gives the chequer; ~red makes the green the opposite of
        // the red.
        const uint8_t red = (i + i / 64) % 2 * 255;
        const std::array<uint8_t, 4> chequer{red, static_cast<uint8_t>(~red), 0, 255}, blue{0, 0, 255, 255};
        std::ranges::copy(i < 64 * 32 ? chequer : blue, std::back_inserter(bitmap.Rgba));
    }
    const auto sprite = SpriteOf(bitmap);

    // Side times Scale is the size in window pixels. At anything under 64 the chequer has to blend
    // to half red and half green. The full size comes after three shrunken draws of the same
    // sprite, so it shows red only if the detail was not lost to them.
    const struct
    {
        float Side, Scale;
        Color Top;
    } cases[] = {{64, 0.5f, {0.5f, 0.5f, 0}}, {32, 0.5f, {0.5f, 0.5f, 0}}, {16, 0.5f, {0.5f, 0.5f, 0}}, {64, 1, RED},
                 {22, 1, {0.5f, 0.5f, 0}},    {12, 1, {0.5f, 0.5f, 0}},    {6, 1, {0.5f, 0.5f, 0}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(fmt::format("{} at {}", c.Side, c.Scale));
        List.Clear();
        List.AddSprite(*sprite, {}, {{0, 0}, Vector2(c.Side)}, {});
        const Picture picture(List, c.Scale);
        EXPECT_THAT(picture.At(Vector2(0.5f, 0.75f) * c.Side), LooksLike(c.Top));
        // The blue half must stay pure, so averaging may not draw in the chequer above it.
        EXPECT_THAT(picture.At(Vector2(0.5f, 0.25f) * c.Side), LooksLike(BLUE));
    }
}

TEST_F(Drawing, ADamagedPictureIsAnErrorAndTheFrameGoesOn)
{
    EXPECT_THROW(Texture("not a picture"), Error);

    // The PNG signature and header chunk take 33 bytes, so a cut at 45 keeps the size readable but
    // loses the pixels. The constructor accepts this, and the damage shows only when the picture
    // is drawn.
    const Texture cutShort(Bitmap{{8, 8}, std::vector<uint8_t>(256, 255)}.ToPng().substr(0, 45));
    Fill(ALL, GREEN);
    List.AddRect(&cutShort, {}, ALL, {{0, 0}, {1, 1}}, {});

    // The damaged picture leaves the green under it visible in both frames, yet only one line is
    // logged.
    for (int frame = 0; frame < 2; ++frame)
        EXPECT_THAT(Picture(List).At({50, 50}), LooksLike(GREEN));
    EXPECT_THAT(Logged.Errors(), testing::HasSubstr("Damaged picture"));
    EXPECT_EQ(std::ranges::count(Logged.Errors(), '\n'), 1);
}
}
}
