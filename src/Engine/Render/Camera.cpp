/*
 * Picks the camera in charge, converts points between world, screen and viewport, and records the
 * world's renderers from back to front. Drawing and the point conversions share WorldToScreen, so
 * that they agree on where a thing appears. A camera takes or gives up its seat in the roster as
 * its running state changes, and Current looks only there.
 */
#include "Engine/Render/Camera.h"

#include "Engine/Core/Screen.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Fields.h"

namespace Engine
{
namespace
{
struct SortedRenderer
{
    SortingLayer Layer;
    int Order;
    float Nearness;
    const Renderer* Source;

    bool operator<(const SortedRenderer& other) const
    {
        return std::tie(Layer, Order, Nearness) < std::tie(other.Layer, other.Order, other.Nearness);
    }
};
}

const Camera* Camera::Current()
{
    const Camera* camera = nullptr;
    Roster<Camera>::ForEach([&](const Camera& running) { camera = &running; });
    return camera;
}

void Camera::DrawWorld(DrawList& list)
{
    const Camera* camera = Current();
    if (!camera)
        return;

    std::vector<SortedRenderer> sorted;
    Roster<Renderer>::ForEach([&](const Renderer& renderer) {
        // z is negated so that a larger z is drawn earlier: z 5 sorts as -5, before z 1 as -1, and
        // the nearer one covers it.
        sorted.push_back({renderer.Layer, renderer.SortingOrder, -renderer.GetTransform().Position().z, &renderer});
    });
    // Stable, so that renderers equal in layer, order and depth keep the roster's order.
    std::stable_sort(sorted.begin(), sorted.end());

    list.Background = camera->Background;
    const Affine view = camera->WorldToScreen();
    for (const SortedRenderer& entry : sorted)
        Guarded([&] { entry.Source->Draw(list, view); });
}

Affine Camera::WorldToScreen() const
{
    const Vector2 screen = Screen::Size();
    // On a screen of 1920 x 1080, a HalfHeight of 5 gives 1080 / 10 = 108 pixels to a unit, and a
    // Width of 20 gives 1920 / 20 = 96.
    const float pixelsPerUnit = Width > 0 ? screen.x / Width : screen.y / (2 * HalfHeight);
    // Read from the right: the camera's position moves to the origin, then the world is turned
    // against the camera's rotation, scaled, and moved to the middle of the screen.
    return Affine::Place(screen * 0.5f, -GetTransform().Rotation(), Vector2(pixelsPerUnit)) *
           Affine{.Origin = -GetTransform().Position()};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const
{
    return {WorldToScreen().Point(world), world.z - GetTransform().Position().z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const
{
    // Undoes WorldToScreenPoint in z as well: with the camera at z -10, world z 0 becomes 10, and
    // 10 + -10 is 0 again.
    return {WorldToScreen().Inverse().Point(screen), screen.z + GetTransform().Position().z};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const
{
    // The 1 leaves z alone, as it is a distance and no fraction of the screen.
    return WorldToScreenPoint(world) / Vector3(Screen::Size(), 1);
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const
{
    return ScreenToWorldPoint(viewport * Vector3(Screen::Size(), 1));
}

void Camera::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("halfHeight", HalfHeight)("width", Width)("background", Background);
}

void Camera::Validate() const
{
    // WorldToScreen scales by whichever of the two is in use, so one of them has to be above 0.
    if (Width <= 0 && HalfHeight <= 0)
        throw Error("A camera needs a width or a halfHeight above 0");
}

void Camera::OnRunningChanged()
{
    _seat.Hold(*this, IsRunning());
}
}
