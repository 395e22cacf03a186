#pragma once

#include "Engine/Render/Material.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Script.h"

namespace Engine
{
class DrawList;
class Texture;

struct UiVertex
{
    Vector2 Position{0};  ///< In the graphic's own space.
    Vector2 Uv{0};
    Color Tint;
};

/// Quads of four vertices each: bottom left, top left, top right, bottom right.
struct UiMesh
{
    std::vector<UiVertex> Vertices;
    const Texture* Atlas = nullptr;  ///< Plain white when there is none.

    void AddQuad(const Rect& area, const Rect& uv);
};

/// Something that a canvas draws, and that may take touches over its rectangle.
class Graphic : public Script
{
public:
    Color Tint;
    bool RaycastTarget = true;
    float RaycastPadding = 0;  ///< Widens the area that takes touches on every side.
    Engine::Material Material = Engine::Material::Default;

    /// Draws the mesh of `FillMesh`, after the object's mesh effects. An override may draw anything instead.
    /// `placement` leads from its own space to the screen; `paint` holds its tint and material, and all it inherits.
    virtual void Draw(DrawList& list, const Affine& placement, const Paint& paint);

    /// The size that a layout gives it along an axis (0 is x).
    [[nodiscard]] virtual float PreferredSize(int axis) const;

    void Describe(Fields& fields) override;
    void Validate() const override;

protected:
    /// `mesh` is empty. A graphic that adds nothing is an invisible touch area.
    virtual void FillMesh(UiMesh& /*mesh*/) const {}
};

/// Reshapes the mesh of the graphic on its object, each time that it is drawn.
class MeshEffect : public Component
{
public:
    virtual void ModifyMesh(UiMesh& mesh) = 0;
};
}
