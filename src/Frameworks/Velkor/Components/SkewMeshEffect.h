#pragma once

#include "Engine/UI/Graphic.h"
#include "Frameworks/Velkor/_Common/Common.h"

#include <array>

namespace Velkor::UI
{
/// Moves the corners of a graphic that is one quad, then shears it.
class SkewMeshEffect final : public MeshEffect
{
public:
    float VSkew = 0;
    float HSkew = 0;
    std::array<Vector2, 4> Offsets{};  ///< Bottom left, top left, top right, bottom right.

    void ModifyMesh(UiMesh& mesh) override;
    void Describe(Fields& fields) override;
};
}
