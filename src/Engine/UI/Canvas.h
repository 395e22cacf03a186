#pragma once

#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Roster.h"

namespace Engine
{
class DrawList;

/// Shows the graphics below it, in the order of the tree. While it is disabled they neither draw nor take touches.
///
/// The outermost canvas fills the screen, so that a world position under it is a screen pixel.
class Canvas final : public Component
{
public:
    /// A canvas of another order than 0 is taken out of the tree's order, and out of its masks: a higher one lies over
    /// all lower ones, and a negative one behind the world.
    int Order = 0;

    [[nodiscard]] bool IsRoot() const;

    /// The running outermost canvases, oldest first.
    [[nodiscard]] static std::vector<Canvas*> Roots();

    static void DrawBehindWorld(DrawList& list);
    static void DrawOverWorld(DrawList& list);

    void Describe(Fields& fields) override;

private:
    friend class Application;

    static void LayOutAll();

    void OnRunningChanged() override;
    void FitToScreen();

    Roster<Canvas>::Seat _seat;
};

/// Scales an outermost canvas so that the reference resolution just fits on the screen.
class CanvasScaler final : public Component
{
public:
    Vector2 ReferenceResolution{1080, 1920};

    /// Pixels for each canvas unit.
    [[nodiscard]] float Scale() const;

    void Describe(Fields& fields) override;
};

/// Lets the graphics of its canvas take touches. A nested canvas needs its own.
class Raycaster final : public Component
{
};
}
