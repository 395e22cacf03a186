/*
 * Measures a whole frame of 2000 moving sprites, from the script updates through recording to the
 * drawing, against the same quads in one plain GL call. All sprites share one picture, and each
 * has a script that moves and turns it, so every transform changes in every frame. The two rivals
 * share one draw list: the frame fills it and the plain draw reads it.
 */
#include "Engine/Core/Random.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Offscreen.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Script.h"
#include "Figures.h"
#include "PlainGl.h"
#include "Support/Picture.h"
#include "Support/TemporaryFolder.h"

namespace
{
using namespace Engine;

constexpr int SPRITES = 2000;
constexpr int SPRITE_PIXELS = 64;

/// Circles a point of its own, turning as it goes.
class Swimmer final : public Script
{
    void OnUpdate() override
    {
        // A step of 1/60 second turns it by 1.5 degrees, so a full circle of radius 0.5 takes four
        // seconds.
        _degrees += 90 * Time::DeltaTime();
        GetTransform().SetLocalPosition({_home + Direction(_degrees) * 0.5f, 0});
        GetTransform().SetLocalRotation(_degrees);
    }

    Vector2 _home{Random::Range(-4.5f, 4.5f), Random::Range(-8.5f, 8.5f)};
    float _degrees = Random::Range(0.0f, 360.0f);
};

Bitmap Disc()
{
    Bitmap disc{glm::ivec2(SPRITE_PIXELS)};
    for (int i = 0; i < SPRITE_PIXELS * SPRITE_PIXELS; ++i)
    {
        // Measured from the middle of the picture: pixel 0 lies at -32 and pixel 32 at 0. A corner
        // is about 45 away, outside the radius of 32, and so stays clear.
        const Vector2 offset = Vector2(i % SPRITE_PIXELS, i / SPRITE_PIXELS) - SPRITE_PIXELS / 2.0f;
        const uint8_t alpha = glm::length(offset) < SPRITE_PIXELS / 2 ? 255 : 0;
        // The color is premultiplied, as PlainGl expects, so a clear pixel is zero in all four
        // channels.
        disc.Rgba.insert(disc.Rgba.end(), {alpha, alpha, 0, alpha});
    }
    return disc;
}
}

/// A whole frame through the scene graph, against the same quads handed straight to GL.
BENCH(Sprites)
{
    const Testing::TemporaryFolder folder;
    Application application({.DataFolder = folder.Path()});
    SceneObject::Create("Camera").Add<Camera>().Width = Screen::Size().x / 100;

    const auto sprite = Testing::SpriteOf(Disc());
    for (int i = 0; i < SPRITES; ++i)
    {
        SceneObject& object = SceneObject::Create("Sprite");
        object.Add<SpriteRenderer>().Picture = sprite;
        object.Add<Swimmer>();
    }

    Offscreen& offscreen = Offscreen::Instance();
    Bench::PlainGl plain(Disc());
    DrawList list;
    int drawCalls = 0;
    const auto frame = [&] {
        application.Step(1.0f / 60);
        Application::Draw(list);
        drawCalls = offscreen.Draw(list, Screen::Size());
    };

    // The frame must be the first rival, because the list is empty until it has run once.
    const std::vector<double> times = Bench::Race(120, {frame, [&] { plain.Draw(list); }});
    Bench::Report("sprites_frame_ms", times[0]);
    Bench::Report("sprites_frame_ratio", times[0] / times[1]);
    // Each frame overwrites the count, so this is the last frame's number.
    Bench::Report("sprites_draw_calls", drawCalls);
}
