/*
 * Turns a list of points into a band with one quad per segment. Draw moves each point sideways by
 * EdgeOffset, in world units, before the view is applied. Both segments at a joint use the same
 * offset, so their quads share that edge. Fewer than two points draw nothing.
 */
#include "Engine/Render/LineRenderer.h"

#include "Engine/Scene/Fields.h"

namespace Engine
{
namespace
{
/// In half widths. A sharper corner narrows instead of growing a spike.
constexpr float MITRE_LIMIT = 2;

Vector2 LeftOf(Vector2 from, Vector2 to)
{
    return Normalized({from.y - to.y, to.x - from.x, 0});
}
}

Rect LineRenderer::Bounds() const
{
    const Vector2 start = Positions.empty() ? GetTransform().Position() : Positions.front();
    Rect bounds{start, start};
    for (const Vector2 point : Positions)
        bounds = bounds.Union({point - Width / 2, point + Width / 2});
    return bounds;
}

void LineRenderer::Draw(DrawList& list, const Affine& view) const
{
    const Rect uv = Picture ? Picture->Uv : Rect{};
    for (size_t i = 1; i < Positions.size(); ++i)
    {
        // `end` and `side` pick a corner of the quad and, as 0 or 1 each, the matching corner of
        // the picture.
        const auto corner = [&](size_t end, float side) {
            const size_t point = i - 1 + end;
            return Corner{view.Point(Vector2(Positions[point]) + EdgeOffset(point) * side), uv.At({end, side > 0})};
        };
        list.AddQuad(Picture ? Picture->Atlas.get() : nullptr,
                     {corner(0, -1), corner(1, -1), corner(1, 1), corner(0, 1)}, Paint::Of(Finish, Tint));
    }
}

void LineRenderer::Describe(Fields& fields)
{
    Renderer::Describe(fields);
    fields("width", Width)("sprite", Picture)("color", Tint)("material", Finish);
}

Vector2 LineRenderer::EdgeOffset(size_t point) const
{
    // An end of the line has one neighbour, so the missing normal stays zero and the other alone
    // sets the direction.
    const Vector2 before = point > 0 ? LeftOf(Positions[point - 1], Positions[point]) : Vector2(0);
    const Vector2 after = point + 1 < Positions.size() ? LeftOf(Positions[point], Positions[point + 1]) : Vector2(0);
    const Vector2 mitre = Normalized({before + after, 0});
    // Dividing by the cosine keeps the width constant through a bend: a right angle has 0.707, so
    // the offset is 0.707 widths instead of 0.5. The floor of 1 / 2 caps it at one width.
    const float cosine = std::max({glm::dot(mitre, before), glm::dot(mitre, after), 1 / MITRE_LIMIT});
    return mitre * (Width / 2 / cosine);
}
}
