/*
 * Turns a graphic into textured quads on the screen. Draw empties one mesh shared by the graphics,
 * has FillMesh append to it in the object's own space, passes it through the running mesh effects
 * beside the graphic, and only then moves the corners to the screen. Vertices count in groups of
 * four, so whatever fills or reshapes the mesh must keep that grouping.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Fields.h"

namespace Engine
{
void UiMesh::AddQuad(const Rect& area, const Rect& uv)
{
    // The same corner fractions pick the position and the texture point, in the winding that
    // UiMesh asks for.
    for (const Vector2 corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)})
        Vertices.push_back({area.At(corner), uv.At(corner), Color::WHITE});
}

void Graphic::Draw(DrawList& list, const Affine& placement, const Paint& paint)
{
    static UiMesh mesh;  // Keeps its memory from one graphic to the next.
    mesh.Vertices.clear();
    mesh.Atlas = nullptr;
    FillMesh(mesh);
    for (const auto& component : Owner().Components())
        if (auto* effect = dynamic_cast<MeshEffect*>(component.get()); effect && effect->IsRunning())
            effect->ModifyMesh(mesh);

    const auto corner = [&](size_t index) {
        const UiVertex& vertex = mesh.Vertices[index];
        return Corner{placement.Point(vertex.Position), vertex.Uv, vertex.Tint};
    };
    // One to three vertices left over at the end are not drawn.
    for (size_t i = 0; i + 3 < mesh.Vertices.size(); i += 4)
        list.AddQuad(mesh.Atlas, {corner(i), corner(i + 1), corner(i + 2), corner(i + 3)}, paint);
}

float Graphic::PreferredSize(int axis) const
{
    return GetRect().Size()[axis];
}

void Graphic::Describe(Fields& fields)
{
    Script::Describe(fields);
    fields("color", Tint)("material", Material)("raycast", RaycastTarget)("raycastPadding", RaycastPadding);
}

void Graphic::Validate() const
{
    if (!GetTransform().AsRect())
        throw Error("A graphic belongs on a <rect>");
    if (TryGet<Graphic>() != this)
        throw Error("An object has room for one graphic only");
}
}
