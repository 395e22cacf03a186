/*
 * Poses scene objects straight from a clip: each track names its targets by path, is sampled at
 * the given time, and has the result written to one property of every target found. The objects
 * themselves hold the result, so nothing here keeps state between calls. A separate check lets a
 * caller reject a clip that does not fit its object, since posing passes over what it cannot
 * apply. Events are raised apart from posing, from the stretch of elapsed time that a player has
 * just covered.
 */
#include "Engine/Animation/ObjectPose.h"

#include "Engine/Animation/SkeletonAnimation.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"

namespace Engine
{
namespace
{
/// The opacity of whatever the object shows; null when it shows nothing.
float* OpacityOf(const Transform& target)
{
    // The first match wins, so an object with both a group and a graphic fades through its group
    // and keeps its own tint.
    if (auto* group = target.TryGet<CanvasGroup>())
        return &group->Alpha;
    if (auto* graphic = target.TryGet<Graphic>())
        return &graphic->Tint.A;
    if (auto* sprite = target.TryGet<SpriteRenderer>())
        return &sprite->Tint.A;
    if (auto* skeleton = target.TryGet<SkeletonAnimation>())
        return &skeleton->Tint.A;
    return nullptr;
}

/// A rectangle moves relative to its anchor, as content places it.
void SetCoordinate(Transform& target, int axis, float value)
{
    if (RectTransform* rect = target.AsRect())
    {
        Vector2 position = rect->AnchoredPosition();
        position[axis] = value;
        rect->SetAnchoredPosition(position);
        return;
    }
    Vector3 position = target.LocalPosition();
    position[axis] = value;
    target.SetLocalPosition(position);
}

void Set(Transform& target, Property property, float value)
{
    // Read beforehand so that changing one axis writes the others back unchanged; even a uniform
    // scale keeps z.
    const Vector3 scale = target.LocalScale();
    switch (property)
    {
    case Property::X: SetCoordinate(target, 0, value); break;
    case Property::Y: SetCoordinate(target, 1, value); break;
    case Property::Rotation: target.SetLocalRotation(value); break;
    case Property::Scale: target.SetLocalScale({value, value, scale.z}); break;
    case Property::ScaleX: target.SetLocalScale({value, scale.y, scale.z}); break;
    case Property::ScaleY: target.SetLocalScale({scale.x, value, scale.z}); break;
    case Property::Active: target.SetActive(value > 0); break;
    case Property::Alpha:
        if (float* opacity = OpacityOf(target))
            *opacity = Clamp01(value);
        break;
    case Property::Flash: break;
    }
}
}

void PoseObjects(const Component& root, const Clip& clip, float time)
{
    // A path that leads nowhere is skipped. Where two tracks change the same property of one
    // object, the later one wins.
    for (const Track& track : clip.Tracks)
        for (const std::string& path : track.Targets)
            if (Transform* target = root.Find(path))
                Set(*target, track.Changes, track.Sample(time));
}

void CheckTargets(const Component& root, const Clip& clip)
{
    for (const Track& track : clip.Tracks)
    {
        for (const std::string& path : track.Targets)
        {
            const Transform& target = root.Child(path);
            // Flash has no counterpart on a plain object, and alpha needs something with an
            // opacity; `Set` would ignore both in silence.
            if (track.Changes == Property::Flash || (track.Changes == Property::Alpha && !OpacityOf(target)))
                throw Error("The clip \"{}\" changes something that \"{}\" does not have", clip.Name, path);
        }
    }
}

void RaiseEvents(const Component& root, const Clip& clip, float from, float to, bool loop)
{
    for (const ClipEvent& event : clip.Events)
    {
        // Picks the first lap in which the event falls at or after `from`. With a length of 2, an
        // event at 0.5 and a step from 3.9 to 4.6, ceil(3.4 / 2) gives lap 2, so the event is due
        // at 4.5 and is raised. One call raises an event once at most, however many laps the step
        // spans.
        const float lap = loop ? std::max(0.0f, std::ceil((from - event.Time) / clip.Length)) : 0;
        const float due = event.Time + lap * clip.Length;
        // The range leaves out `to`, so an event exactly there falls to the next step, which
        // begins at that time, and is not raised twice.
        if (due < from || due >= to)
            continue;

        // A listener may add components.
        const auto& components = root.Owner().Components();
        // An index checked against the current size stays valid when the list grows, where an
        // iterator might not.
        for (size_t i = 0; i < components.size(); ++i)
            if (auto* listener = dynamic_cast<ClipListener*>(components[i].get()))
                listener->OnClipEvent(event);
    }
}
}
