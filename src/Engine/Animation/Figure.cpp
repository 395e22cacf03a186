/*
 * Loads a cut-out figure and ties its clips to its bones. The constructor reads the fields, checks
 * bones and pieces, gathers the bounds at rest, and then has Bind resolve the tracks' target names
 * to bone indices. After that the figure is looked up by name through FindClip and FindBone.
 */
#include "Engine/Animation/Figure.h"

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Fields.h"

namespace Engine
{
void Figure::Bone::Describe(Fields& fields)
{
    fields("name", Name)("parent", Parent)("pivot", Pivot);
}

void Figure::Piece::Describe(Fields& fields)
{
    fields("bone", BoneIndex)("sprite", Picture)("center", Center)("skins", Skins)("glow", Glow);
}

Figure::Figure(const Element& root, AssetResolver& assets)
{
    Fields fields;
    fields("scale", WorldScale)("skins", Skins)("clips", _clipSets)("bone", Bones)("piece", Pieces);
    ReadContext context{assets};
    fields.Read(root, context);

    // With parents first, one pass in order can place each bone from a parent already done. This
    // also rules out cycles: bone 2 may hang on 0 or 1, but not on itself or on 3.
    for (int i = 0; i < std::ssize(Bones); ++i)
        if (Bones[i].Parent >= i)
            throw ContentError("{}: the bone \"{}\" comes before its parent", root.Source, Bones[i].Name);

    for (const Piece& piece : Pieces)
    {
        if (!piece.Picture || piece.BoneIndex < 0 || piece.BoneIndex >= std::ssize(Bones))
            throw ContentError("{}: a piece needs a bone and a sprite", root.Source);
        for (const std::string& skin : piece.Skins)
            if (std::ranges::count(Skins, skin) == 0)
                throw ContentError("{}: there is no skin \"{}\"", root.Source, skin);

        // A piece of size 10 by 20 centred on (2, 60) covers (-3, 50) to (7, 70). Bones at rest
        // leave pieces where their centres say, so no bone is consulted.
        const Vector2 half = piece.Picture->Size * 0.5f;
        RestBounds = RestBounds.Union({piece.Center - half, piece.Center + half});
    }

    for (const AssetPtr<ClipSet>& set : _clipSets)
        for (const Clip& clip : set->Clips)
            Bind(clip);
}

const Figure::BoundClip* Figure::FindClip(std::string_view name) const
{
    const auto found = std::ranges::find_if(_clips, [&](const BoundClip& clip) { return clip.Source->Name == name; });
    return found == _clips.end() ? nullptr : &*found;
}

int Figure::FindBone(std::string_view name) const
{
    const auto found = std::ranges::find(Bones, name, &Bone::Name);
    return found == Bones.end() ? -1 : static_cast<int>(found - Bones.begin());
}

// Makes one pair for each track and bone that it targets, so a track for two bones appears twice.
// Targets that name no bone of this figure are passed over, which lets figures with different
// bones share a set.
void Figure::Bind(const Clip& clip)
{
    BoundClip bound{&clip, {}};
    for (const Track& track : clip.Tracks)
        for (int i = 0; i < std::ssize(Bones); ++i)
            if (std::ranges::count(track.Targets, Bones[i].Name) > 0)
                bound.Tracks.emplace_back(&track, i);

    // Sets are bound in their listed order, so a clip in a later set replaces an earlier one of
    // the same name. The pointers in `bound` lead into the set, which `_clipSets` holds on to.
    std::erase_if(_clips, [&](const BoundClip& earlier) { return earlier.Source->Name == clip.Name; });
    _clips.push_back(std::move(bound));
}
}
