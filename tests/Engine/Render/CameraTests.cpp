/*
 * Builds small scenes in front of a camera, draws them and reads colours back at points given in
 * world units. World sets the screen and the camera, and ColorAt converts a point through that
 * same camera, so the drawing tests lean on the conversions checked first. Sorting, mirroring,
 * line corners and particles are all judged by the pixels they leave, with a few exact bounds and
 * counts beside them.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/LineRenderer.h"
#include "Engine/Render/ParticleRenderer.h"
#include "Engine/Render/Primaries.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Support/EngineTest.h"
#include "Support/Picture.h"

namespace Testing
{
namespace
{
using namespace Engine;

/// A screen of 100 x 200 that shows ten pixels to the unit.
class World : public EngineTest
{
protected:
    // Set before SetUp, so that the engine starts with this size.
    World() { Host.ScreenSize = {100, 200}; }

    void SetUp() override
    {
        EngineTest::SetUp();
        View = Add<Camera>();
        // Twenty units over 200 pixels; the screen is then ten units wide.
        View->HalfHeight = 10;
    }

    template <class T>
    static T& Add()
    {
        return SceneObject::Create("object").Add<T>();
    }

    static SpriteRenderer& AddSquare(Color color)
    {
        auto& square = Add<SpriteRenderer>();
        square.Picture = PlainSprite(color);
        return square;
    }

    // Draws the scene anew on each call, so changes made between two checks are seen.
    [[nodiscard]] Color ColorAt(Vector2 world) const { return Picture(1).At(View->WorldToScreenPoint({world, 0})); }

    Ref<Camera> View;
};

TEST_F(World, TheCameraConvertsBetweenWorldViewportAndScreen)
{
    View->GetTransform().SetPosition({1, 2, -10});
    const auto expectNear = [](Vector3 actual, Vector3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-4f); };

    // The point lies one unit right of the camera and two below it: 50 + 10 and 100 - 20 pixels.
    // The third number is the distance from the camera's z, here 0 - (-10).
    expectNear(View->WorldToScreenPoint({2, 0, 0}), {60, 80, 10});
    expectNear(View->WorldToViewportPoint({2, 0, 0}), {0.6f, 0.4f, 10});
    // The top right corner is 5 and 10 units from the centre at (1, 2); a depth of 0 stays in the
    // camera's own plane.
    expectNear(View->ScreenToWorldPoint({100, 200, 0}), {6, 12, -10});

    // A set width takes over from HalfHeight. Fifty units across make 100 upwards on this screen,
    // so the lower left corner is (1 - 25, 2 - 50).
    View->Width = 50;
    expectNear(View->ViewportToWorldPoint({0, 0, 10}), {-24, -48, 0});
}

TEST_F(World, LayerOutranksOrderWhichOutranksDepth)
{
    SpriteRenderer& red = AddSquare(RED);
    SpriteRenderer& green = AddSquare(GREEN);
    // With everything else equal, the later one is on top.
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(GREEN));

    // Farther from the camera, so it falls behind the red.
    green.GetTransform().SetPosition({0, 0, 1});
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(RED));

    green.SortingOrder = 1;
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(GREEN));

    // The red keeps its lower order and still wins by its layer.
    red.SetSortingLayer("Drop");
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(RED));
    EXPECT_THROW(red.SetSortingLayer("Nowhere"), Error);

    red.SetActive(false);
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(GREEN));
    View->SetEnabled(false);
    EXPECT_THAT(ColorAt({0, 0}), LooksLike(Color::BLACK));
}

TEST_F(World, ASpriteKeepsItsProportionsAndANegativeScaleMirrorsIt)
{
    const auto flag = SpriteOf({{2, 1}, {255, 0, 0, 255, 0, 0, 255, 255}});
    flag->Pivot = {0, 0};
    auto& renderer = Add<SpriteRenderer>();
    renderer.Picture = flag;
    // A height of 0 is worked out from the picture: at 2 to 1, a width of 4 gives 2. With the
    // pivot at the corner, the negative scale turns the sprite over to the span from -4 to 0 and
    // puts its red left pixel next to the pivot.
    renderer.Size = {4, 0};
    renderer.GetTransform().SetLocalScale({-1, 1, 1});

    EXPECT_EQ(renderer.Bounds(), (Rect{{-4, 0}, {0, 2}}));
    EXPECT_THAT(ColorAt({-0.5f, 1}), LooksLike(RED));
    EXPECT_THAT(ColorAt({-3.5f, 1}), LooksLike(BLUE));
}

TEST_F(World, ALineKeepsItsWidthRoundACorner)
{
    auto& line = Add<LineRenderer>();
    line.Positions = {{-3, 0, 0}, {3, 0, 0}, {3, 6, 0}};
    line.Width = 2;

    // The line reaches one unit to each side. The second point lies beyond both centre lines'
    // ends, in the outer corner, which has to be filled.
    for (const Vector2 inside : {Vector2(0, 0.8f), {3.8f, -0.8f}, {2.2f, 5}})
        EXPECT_THAT(ColorAt(inside), LooksLike(Color::WHITE)) << inside.x << ", " << inside.y;
    EXPECT_THAT(ColorAt({0, 1.2f}), LooksLike(Color::BLACK));
}

TEST_F(World, ParticlesFlyDieAndStartAfreshWithoutTouchingTheGamesRandomNumbers)
{
    auto& particles = Add<ParticleRenderer>();
    ParticleEmitter& emitter = particles.Emitter;
    emitter.Picture = PlainSprite(RED);
    emitter.Burst = 5;
    emitter.Rate = 10;
    emitter.Duration = 0.25f;
    emitter.SpeedRange = {10, 10};
    emitter.AngleRange = {90, 90};

    Wait(0.4f);
    // Five from the burst, and two from a rate of 10 over 0.25 seconds.
    EXPECT_EQ(emitter.Count(), 7);
    // At 10 units a second straight up, the burst has climbed 4 units in 0.4 seconds.
    EXPECT_THAT(ColorAt({0, 4}), LooksLike(RED));
    Wait(1);
    EXPECT_EQ(emitter.Count(), 0);

    particles.SetActive(false);
    particles.SetActive(true);
    Step();
    // Switching the object on again starts the emitter over, with a fresh burst.
    EXPECT_EQ(emitter.Count(), 5);
    // The shared generator still gives the first number of a new stream with the same seed, so the
    // particles drew nothing from it.
    EXPECT_EQ(Random::Range(0, 1 << 30), RandomStream(Host.Seed).Range(0, 1 << 30));
}
}
}
