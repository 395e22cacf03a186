/*
 * Fits outermost canvases to the screen and lists the canvases that count as layers, which both
 * the drawing here and the touch search in EventSystem go by. A running canvas holds a seat in a
 * roster. LayOutAll goes through that roster and fits each outermost canvas before it lays out the
 * tree below, so that the layout works with the new size.
 */
#include "Engine/UI/Canvas.h"

#include "Engine/Core/Screen.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/CanvasPainter.h"
#include "Engine/UI/Layout.h"

namespace Engine
{
std::vector<Canvas*> Canvas::Layers()
{
    std::vector<Canvas*> layers;
    Roster<Canvas>::ForEach([&](Canvas& canvas) {
        if ((canvas.Order != 0 || !canvas.Outer()) && canvas.IsShown())
            layers.push_back(&canvas);
    });
    // Stable, so that canvases of equal order keep the order of the roster.
    std::ranges::stable_sort(layers, {}, &Canvas::Order);
    return layers;
}

void Canvas::DrawBehindWorld(DrawList& list)
{
    for (const Canvas* layer : Layers())
        if (layer->Order < 0)
            CanvasPainter::Draw(*layer, list);
}

void Canvas::DrawOverWorld(DrawList& list)
{
    for (const Canvas* layer : Layers())
        if (layer->Order >= 0)
            CanvasPainter::Draw(*layer, list);
}

void Canvas::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("order", Order);
}

void Canvas::LayOutAll()
{
    Roster<Canvas>::ForEach([](Canvas& canvas) {
        if (!canvas.Outer())
            Guarded([&] {
                canvas.FitToScreen();
                Layout::RebuildShown(canvas.GetTransform());
            });
    });
}

void Canvas::OnRunningChanged()
{
    _seat.Hold(*this, IsRunning());
    if (IsRunning())
        FitToScreen();
}

void Canvas::FitToScreen()
{
    RectTransform* rect = GetTransform().AsRect();
    if (!rect || Outer())
        return;

    const auto* scaler = TryGet<CanvasScaler>();
    const float scale = scaler ? scaler->Scale() : 1;
    const Vector2 size = Screen::Size() / scale;
    // Puts the rect's corner at the screen's origin whatever the pivot: on a screen 1080 wide, a
    // pivot of 0.5 gives x = 540.
    const Vector3 position(Screen::Size() * rect->Pivot(), 0);

    // Any change makes the whole tree work out its placement again.
    if (rect->Size() == size && rect->LocalScale() == Vector3(scale) && rect->LocalPosition() == position)
        return;
    rect->SetSize(size);
    rect->SetLocalScale(scale);
    rect->SetLocalPosition(position);
}

Canvas* Canvas::Outer() const
{
    const Transform* parent = GetTransform().Parent();
    return parent ? parent->FirstInParents<Canvas>() : nullptr;
}

bool Canvas::IsShown() const
{
    const Canvas* outer = Outer();
    // A nested canvas is hidden along with any canvas around it, even when its order makes it a
    // layer of its own.
    return IsRunning() && (!outer || outer->IsShown());
}

float CanvasScaler::Scale() const
{
    const Vector2 scales = Screen::Size() / ReferenceResolution;
    // The smaller ratio lets both sides fit: a screen of 2160 x 2400 gives 2 and 1.25, so the
    // canvas becomes 1728 x 1920 units.
    return std::min(scales.x, scales.y);
}

void CanvasScaler::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("resolution", ReferenceResolution);
}

void CanvasScaler::OnEnable()
{
    // Applies the scale at once instead of at the next LayOutAll.
    if (auto* canvas = TryGet<Canvas>())
        canvas->FitToScreen();
}
}
