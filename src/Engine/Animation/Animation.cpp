/*
 * Plays a clip from a ClipSet on scene objects. Play picks the clip and rewinds, OnEnable may do
 * so by itself, and OnAnimate then advances the time, poses the objects and raises the events
 * passed on the way. A null `_playing` means that nothing runs.
 */
#include "Engine/Animation/Animation.h"

#include "Engine/Animation/ObjectPose.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Fields.h"

namespace Engine
{
void Animation::Play(std::string_view clip)
{
    _playing = &ClipNamed(clip);
    _elapsed = 0;
}

void Animation::Play()
{
    Play(_defaultClip);
}

void Animation::Describe(Fields& fields)
{
    Script::Describe(fields);
    fields("clips", _clips)("clip", _defaultClip)("autoPlay", _autoPlay)("phase", _phase)("speed", Speed);
}

void Animation::Validate() const
{
    CheckTargets(*this, ClipNamed(_defaultClip));
}

void Animation::OnEnable()
{
    if (!_autoPlay || !_clips)
        return;
    // Play sets the time to zero, so the phase has to be applied after it.
    Play();
    _elapsed = _phase;

    // The object may be drawn before its first step.
    PoseObjects(*this, *_playing, _playing->TimeAt(_elapsed, _playing->Loop));
}

void Animation::OnAnimate()
{
    if (!_playing)
        return;
    const Clip& clip = *_playing;
    const float before = std::exchange(_elapsed, _elapsed + Time::DeltaTime() * Speed);
    const float after = _elapsed;
    // `clip` still refers to the keyframes after Stop, so the last pose lands on the end: with a
    // length of 1, a step from 0.98 to 1.03 poses at 1. Stopping before the events are raised lets
    // a listener start another clip without having it cleared here.
    if (!clip.Loop && after > clip.Length)
        Stop();

    PoseObjects(*this, clip, clip.TimeAt(after, clip.Loop));
    RaiseEvents(*this, clip, before, after, clip.Loop);
}

const Clip& Animation::ClipNamed(std::string_view name) const
{
    const bool any = _clips && !_clips->Clips.empty();
    const Clip* clip = !any ? nullptr : name.empty() ? &_clips->Clips.front() : _clips->Find(name);
    if (!clip)
        throw Error("{} has no clip \"{}\"", Owner().Path(), name);
    return *clip;
}
}
