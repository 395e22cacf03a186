/*
 * Keeps a clip, or samples handed in from outside, as a weighted list and turns it into bone
 * placements on demand. Playing by itself, a skeleton moves its clock in `Advance`, which also
 * starts queued clips; once posed from outside, it leaves the samples as they were given. Drawing
 * and point lookups both go through `Pose`, which sums the samples into a motion for each bone and
 * then chains the bones from parent to child. The buffers for this are shared by all skeletons, so
 * a result must be used up before the next pose is worked out.
 */
#include "Engine/Animation/Skeleton.h"

#include "Engine/Core/Time.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Scene/Fields.h"

namespace Engine
{
namespace
{
/// A scale or an opacity. Whole clips multiply it. The shares of a crossfade add up instead, so that what both clips
/// hide stays hidden between them.
struct Factor
{
    float Whole = 1;
    float Shared = 1;

    void Add(float value, float weight)
    {
        // Two clips at weight 0.5 that both hide a bone give 1 - 0.5 - 0.5 = 0, whereas
        // multiplying their faded values would leave 0.25 showing.
        if (weight < 1)
            Shared += (value - 1) * weight;
        else
            Whole *= Lerp(1.0f, value, weight);
    }

    [[nodiscard]] float Value() const { return Whole * Shared; }
};

/// How far the clips have taken one bone from its rest.
struct Motion
{
    Vector2 Offset{0};
    Factor ScaleX;
    Factor ScaleY;
    float Rotation = 0;
    Factor Alpha;
    float Flash = 0;

    void Add(Property property, float value, float weight)
    {
        switch (property)
        {
        case Property::X: Offset.x += value * weight; break;
        case Property::Y: Offset.y += value * weight; break;
        case Property::Rotation: Rotation += value * weight; break;
        case Property::Scale:
            ScaleX.Add(value, weight);
            ScaleY.Add(value, weight);
            break;
        case Property::ScaleX: ScaleX.Add(value, weight); break;
        case Property::ScaleY: ScaleY.Add(value, weight); break;
        case Property::Alpha: Alpha.Add(value, weight); break;
        case Property::Flash: Flash += value * weight; break;
        // A bone cannot be switched off, so this becomes an opacity of 0 or 1, which `Pose` passes
        // on to the bones below.
        case Property::Active: Alpha.Add(value > 0 ? 1 : 0, weight); break;
        }
    }
};
}

void Skeleton::SetSkin(std::string_view skin)
{
    if (!_figure || std::ranges::count(_figure->Skins, skin) == 0)
        throw Error("The figure \"{}\" has no skin \"{}\"", _figure ? _figure->Name : "", skin);
    _skin = skin;
}

void Skeleton::Play(std::string_view clip, bool loop)
{
    _queue.clear();
    Begin(clip, loop);
}

void Skeleton::Queue(std::string_view clip, bool loop, float delay)
{
    // With nothing playing there is nothing to wait for, so the clip begins at once and the delay
    // is ignored. Otherwise the name is looked up now, so that an unknown clip throws here and not
    // later in the middle of a frame.
    if (_clipName.empty())
        Begin(clip, loop);
    else
        _queue.push_back({ClipNamed(clip).Source->Name, loop, delay});
}

void Skeleton::SetPose(std::span<const Sample> samples)
{
    // From here on `Advance` returns early, so neither the clock nor the queue moves. The samples
    // are copied but the clips they point to are not, so those must outlive them.
    _isPosedOutside = true;
    _samples.assign(samples.begin(), samples.end());
}

Vector2 Skeleton::BonePoint(int bone, Vector2 restPoint) const
{
    // Needs a figure and a valid bone index; neither is checked.
    return Pose()[bone].Placement.Point(restPoint);
}

void Skeleton::DescribeSkeleton(Fields& fields)
{
    // The samples are not among the fields. `Advance` rebuilds them from the clip's name when it
    // finds none.
    fields("figure", _figure)("skin", _skin)("clip", _clipName)("loop", _loop)("speed", TimeScale)("phase", _elapsed);
}

void Skeleton::ValidateSkeleton() const
{
    if (!_figure)
        throw Error("A skeleton needs a figure");
    if (!_skin.empty() && std::ranges::count(_figure->Skins, _skin) == 0)
        throw Error("The figure \"{}\" has no skin \"{}\"", _figure->Name, _skin);
    if (!_clipName.empty())
        (void)ClipNamed(_clipName);
}

void Skeleton::SetRunning(bool running)
{
    _seat.Hold(*this, running);
    // Takes no time, but gives a clip that came from the fields its sample, so that the first
    // drawing shows the clip and not the rest pose.
    Advance(0);
}

void Skeleton::DrawPieces(DrawList& list, const Affine& figureToScreen, const Paint& paint) const
{
    if (!_figure)
        return;
    const std::string& skin = _skin.empty() && !_figure->Skins.empty() ? _figure->Skins.front() : _skin;
    const std::span<const PosedBone> bones = Pose();

    for (const Figure::Piece& piece : _figure->Pieces)
    {
        // A piece that lists no skins belongs to all of them.
        if (!piece.Skins.empty() && std::ranges::count(piece.Skins, skin) == 0)
            continue;
        const PosedBone& bone = bones[piece.BoneIndex];
        const Vector2 half = piece.Picture->Size * 0.5f;
        // The rectangle is given in rest coordinates, because a bone's placement leads from the
        // rest pose to the current one. Opacities multiply, while the stronger of the two flashes
        // wins.
        list.AddSprite(*piece.Picture, figureToScreen * bone.Placement, {piece.Center - half, piece.Center + half},
                       {paint.Tint.WithAlpha(paint.Tint.A * bone.Alpha), paint.Grey, std::max(paint.Flash, bone.Flash),
                        paint.Additive || piece.Glow});
    }
}

void Skeleton::AdvanceAll()
{
    Roster<Skeleton>::ForEach([](Skeleton& skeleton) { skeleton.Advance(Time::DeltaTime() * skeleton.TimeScale); });
}

void Skeleton::Begin(std::string_view clip, bool loop)
{
    // Looked up first, so an unknown name throws before the current clip is touched, though `Play`
    // has emptied the queue by then.
    const Figure::BoundClip& bound = ClipNamed(clip);
    _clipName = bound.Source->Name;
    _loop = loop;
    _elapsed = 0;
    _samples = {{&bound, 0, 1}};
}

void Skeleton::Advance(float seconds)
{
    if (_isPosedOutside || _clipName.empty())
        return;
    if (_samples.empty())
        _samples = {{&ClipNamed(_clipName), 0, 1}};

    _elapsed += seconds;
    const Clip& clip = *_samples.front().Clip->Source;
    _samples.front().Time = clip.TimeAt(_elapsed, _loop);

    // The delay counts from the start of the current clip, and elapsed time runs on through loops:
    // with a length of 2, a delay of 0 switches at 2 seconds and a delay of 3 in the middle of the
    // second lap. What the step overshoots is dropped, as `Begin` starts from 0.
    if (!_queue.empty() && _elapsed >= (_queue.front().Delay > 0 ? _queue.front().Delay : clip.Length))
    {
        // `Begin` reads the name from the queue's entry, so the entry may only go afterwards.
        Begin(_queue.front().Clip, _queue.front().Loop);
        _queue.erase(_queue.begin());
    }
}

const Figure::BoundClip& Skeleton::ClipNamed(std::string_view name) const
{
    const Figure::BoundClip* clip = _figure ? _figure->FindClip(name) : nullptr;
    if (!clip)
        throw Error("The figure \"{}\" has no clip \"{}\"", _figure ? _figure->Name : "", name);
    return *clip;
}

std::span<const Skeleton::PosedBone> Skeleton::Pose() const
{
    static std::vector<Motion> motions;
    static std::vector<PosedBone> posed;

    motions.assign(_figure->Bones.size(), {});
    for (const Sample& sample : _samples)
        for (const auto& [track, bone] : sample.Clip->Tracks)
            motions[bone].Add(track->Changes, track->Sample(sample.Time), sample.Weight);

    posed.clear();
    for (const Figure::Bone& bone : _figure->Bones)
    {
        // One bone is added in each round, so the size is the index of the current bone.
        const Motion& motion = motions[posed.size()];
        const Vector2 scale(motion.ScaleX.Value(), motion.ScaleY.Value());
        Affine local = Affine::Place(bone.Pivot + motion.Offset, motion.Rotation, scale);
        // Makes the bone turn and scale about its pivot. With a pivot at x = 10, a scale of 2 and
        // no offset, the origin becomes 10 - 20 = -10, and the pivot stays at 2 * 10 - 10 = 10.
        local.Origin -= local.Vector(bone.Pivot);

        // Parents must come before their children in the figure, or this would read a bone that is
        // not posed yet.
        const PosedBone parent = bone.Parent < 0 ? PosedBone{{}, 1, 0} : posed[bone.Parent];
        posed.push_back({parent.Placement * local, Clamp01(parent.Alpha * motion.Alpha.Value()),
                         Clamp01(parent.Flash + motion.Flash)});
    }
    return posed;
}
}
