#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Roster.h"
#include "Engine/Scene/Transform.h"

namespace Engine
{
class DrawList;

/// An orthographic view of the world, centred on its object and filling the screen.
///
/// A viewport point is a fraction of the screen. The z of a screen or viewport point is its distance from the camera.
class Camera final : public Component
{
public:
    /// The running camera; of several, the one that began to run last. Null when there is none.
    [[nodiscard]] static const Camera* Current();

    /// Records the world as the current camera sees it.
    static void DrawWorld(DrawList& list);

    [[nodiscard]] Affine WorldToScreen() const;

    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    [[nodiscard]] Vector3 WorldToViewportPoint(const Vector3& world) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(const Vector3& viewport) const;

    void Describe(Fields& fields) override;
    void Validate() const override;

    float HalfHeight = 5;  ///< Of the view, in world units.
    float Width = 0;       ///< Above 0, the view is this wide on a screen of any shape, and `HalfHeight` is not used.
    Color Background = Color::BLACK;

private:
    void OnRunningChanged() override;

    Roster<Camera>::Seat _seat;
};
}
