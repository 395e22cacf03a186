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

    /// The shown canvases that are outermost or have an order, back to front.
    [[nodiscard]] static std::vector<Canvas*> Layers();

    static void DrawBehindWorld(DrawList& list);
    static void DrawOverWorld(DrawList& list);

    void Describe(Fields& fields) override;

private:
    friend class Application;
    friend class CanvasScaler;

    static void LayOutAll();

    void OnRunningChanged() override;
    void FitToScreen();
    [[nodiscard]] Canvas* Outer() const;
    [[nodiscard]] bool IsShown() const;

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

private:
    void OnEnable() override;
};

/// Lets the graphics of its canvas take touches. A nested canvas needs its own.
class Raycaster final : public Component
{
};
}
