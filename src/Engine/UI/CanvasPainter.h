#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Render/Material.h"

namespace Engine
{
class Canvas;
class DrawList;
class Transform;
struct UiParts;

/// Draws one layer: a canvas and all below it, but for the canvases that are layers of their own.
class CanvasPainter
{
public:
    static void Draw(const Canvas& layer, DrawList& list);

private:
    /// What an object hands down to its children.
    struct Look
    {
        Affine View;  ///< From the world to the screen; it sinks a pressed button.
        Color Tint;
        float Grey = 0;
    };

    CanvasPainter(const Canvas& layer, DrawList& list) : _layer(layer), _list(list) {}

    void DrawObject(const Transform& object, const UiParts& parts, const Look& inherited);
    void DrawChildren(const Transform& object, const Look& look);
    void DrawGraphic(const UiParts& parts, Look look);
    void PushMask(const UiParts& parts, const Look& look, bool inverted);

    [[nodiscard]] static Look LookBelow(const UiParts& parts, Look look);
    [[nodiscard]] static Look LookAbove(const Transform& object);

    const Canvas& _layer;
    DrawList& _list;
};
}
