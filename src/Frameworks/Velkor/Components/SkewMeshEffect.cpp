/*
 * Shifts each corner of a quad by its offset, then shears the result.
 */
#include "Frameworks/Velkor/Components/SkewMeshEffect.h"

#include "Engine/Scene/Fields.h"

namespace Velkor::UI
{
void SkewMeshEffect::ModifyMesh(UiMesh& mesh)
{
    if (!IsRunning() || mesh.Vertices.size() != Offsets.size())
        return;
    for (size_t corner = 0; corner < Offsets.size(); ++corner)
    {
        const Vector2 moved = mesh.Vertices[corner].Position + Offsets[corner];
        // Both axes read the shifted position, so neither shear feeds the other: (10, 20) with
        // `HSkew` 0.5 and `VSkew` 0.1 becomes (20, 21).
        mesh.Vertices[corner].Position = moved + Vector2(HSkew * moved.y, VSkew * moved.x);
    }
}

void SkewMeshEffect::Describe(Fields& fields)
{
    MeshEffect::Describe(fields);
    fields("vSkew", VSkew)("hSkew", HSkew);
    fields("offsetV0", Offsets[0])("offsetV1", Offsets[1])("offsetV2", Offsets[2])("offsetV3", Offsets[3]);
}
}
