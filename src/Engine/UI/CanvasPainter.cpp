/*
 * Draws a layer by walking its tree, parents before children and earlier siblings before later
 * ones. Each object derives its look from the one handed down, so fades, effects and the sinking
 * of buttons add up on the way. Clips, masks and holes are pushed on the draw list, and each must
 * be popped, in reverse order, once the children or siblings it covers are drawn.
 */
#include "Engine/UI/CanvasPainter.h"

#include "Engine/Core/Error.h"
#include "Engine/Render/DrawList.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/UiEffect.h"
#include "Engine/UI/UiParts.h"

namespace Engine
{
void CanvasPainter::Draw(const Canvas& layer, DrawList& list)
{
    const Transform& root = layer.GetTransform();
    // A nested layer starts from the look of its ancestors, so that it still fades and sinks with
    // them.
    CanvasPainter(layer, list).DrawObject(root, UiParts(root), LookAbove(root));
}

void CanvasPainter::DrawObject(const Transform& object, const UiParts& parts, const Look& inherited)
{
    const Look look = LookBelow(parts, inherited);
    if (look.Tint.A <= 0)
        return;

    const bool masks = parts.Mask && parts.Graphic;
    // Drawn before the object's own clip and mask are pushed, so these bear on its children only.
    if (parts.Graphic && !parts.CutOut && (!masks || parts.Mask->ShowsGraphic))
        DrawGraphic(parts, look);

    if (parts.RectMask)
        _list.PushClip(look.View.Bounds(object.GetRect().WorldRect()));
    if (masks)
        PushMask(parts, look, false);
    DrawChildren(object, look);
    if (masks)
        _list.PopMask();
    if (parts.RectMask)
        _list.PopClip();
}

void CanvasPainter::DrawChildren(const Transform& object, const Look& look)
{
    int holes = 0;
    for (const Transform* child : object.Children())
    {
        if (!child->IsActive())
            continue;
        const UiParts parts(*child);
        if (parts.LiesOutside(_layer))
            continue;

        DrawObject(*child, parts, look);
        if (parts.CutOut && parts.Graphic)
        {
            // Stays pushed for the siblings that follow; earlier ones are drawn already and get no
            // hole.
            PushMask(parts, look, true);
            ++holes;
        }
    }
    for (; holes > 0; --holes)
        _list.PopMask();
}

void CanvasPainter::DrawGraphic(const UiParts& parts, Look look)
{
    // The look is a copy, so an effect applied here does not reach the children.
    if (parts.Effect && !parts.Effect->AffectsChildren)
        parts.Effect->Apply(look.Tint, look.Grey);

    Graphic& graphic = *parts.Graphic;
    Paint paint = Paint::Of(graphic.Material, graphic.Tint * look.Tint);
    // The stronger grey wins; the two do not add up.
    paint.Grey = std::max(paint.Grey, look.Grey);
    Guarded([&] { graphic.Draw(_list, look.View * graphic.GetTransform().LocalToWorld(), paint); });
}

void CanvasPainter::PushMask(const UiParts& parts, const Look& look, bool inverted)
{
    _list.BeginMask();
    Guarded([&] { parts.Graphic->Draw(_list, look.View * parts.Graphic->GetTransform().LocalToWorld(), Paint{}); });
    _list.EndMask(inverted);
}

CanvasPainter::Look CanvasPainter::LookBelow(const UiParts& parts, Look look)
{
    if (parts.Group)
        look.Tint.A *= Clamp01(parts.Group->Alpha);
    if (parts.Effect && parts.Effect->AffectsChildren)
        parts.Effect->Apply(look.Tint, look.Grey);
    if (parts.Button && parts.Button->Depth() > 0)
    {
        const float shrink = parts.Button->Sink * parts.Button->Depth();
        const Vector2 foot = parts.Button->GetRect().WorldRect().At({0.5f, 0.25f});
        // Scales about `foot`, which stays where it is: with a shrink of 0.05, a foot at y = 200
        // goes to 190 + 10.
        look.View = look.View * Affine::Place(foot * shrink, 0, Vector2(1 - shrink));
    }
    return look;
}

CanvasPainter::Look CanvasPainter::LookAbove(const Transform& object)
{
    const Transform* parent = object.Parent();
    return parent ? LookBelow(UiParts(*parent), LookAbove(*parent)) : Look{};
}
}
