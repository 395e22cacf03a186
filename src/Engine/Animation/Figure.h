#pragma once

#include "Engine/Animation/Clip.h"
#include "Engine/Core/Math.h"

namespace Engine
{
struct Sprite;

/// A cut-out figure: bones, the pieces that hang on them, and the clips that move them.
///
/// Points are in the figure's own space: SVG units from its origin, y up. The builder writes
///
///     <figure scale="0.03" skins="001 002" clips="Clips/swimmer">
///       <bone name="root"/>
///       <bone name="body" parent="0" pivot="0 10"/>
///       <piece bone="1" sprite="Figures/Crab#0" center="2 60" skins="002" glow="true"/>
///     </figure>
class Figure final : public Asset
{
public:
    struct Bone
    {
        std::string Name;
        int Parent = -1;  ///< An earlier bone; -1 for none.
        Vector2 Pivot{0};

        void Describe(Fields& fields);
    };

    struct Piece
    {
        int BoneIndex = 0;
        AssetPtr<Sprite> Picture;
        Vector2 Center{0};
        std::vector<std::string> Skins;  ///< Empty when it is in every skin.
        bool Glow = false;

        void Describe(Fields& fields);
    };

    /// A clip, with its tracks tied to this figure's bones.
    struct BoundClip
    {
        const Clip* Source;
        std::vector<std::pair<const Track*, int>> Tracks;
    };

    /// Throws a `ContentError` at any mistake.
    Figure(const Element& root, AssetResolver& assets);

    [[nodiscard]] const BoundClip* FindClip(std::string_view name) const;
    [[nodiscard]] int FindBone(std::string_view name) const;  ///< -1 when there is none.

    float WorldScale = 1;  ///< World units for each of the figure's own.
    std::vector<std::string> Skins;
    std::vector<Bone> Bones;
    std::vector<Piece> Pieces;  ///< Back to front.
    Rect RestBounds;

private:
    void Bind(const Clip& clip);

    std::vector<AssetPtr<ClipSet>> _clipSets;
    std::vector<BoundClip> _clips;
};
}
