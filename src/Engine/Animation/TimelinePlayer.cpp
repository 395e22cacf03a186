/*
 * Moves a timeline's clock once for each animation pass, poses the objects below, then raises the
 * events just passed.
 */
#include "Engine/Animation/TimelinePlayer.h"

#include "Engine/Animation/ObjectPose.h"
#include "Engine/Core/Time.h"

namespace Engine
{
void TimelinePlayer::Play(AssetPtr<Timeline> timeline, WrapMode wrapMode)
{
    _timeline = std::move(timeline);
    _wrapMode = wrapMode;
    _playing = _timeline != nullptr;
    Position = 0;
}

void TimelinePlayer::Evaluate() const
{
    if (_timeline)
        PoseObjects(*this, _timeline->Keyframes, _timeline->Keyframes.TimeAt(Position, _wrapMode == WrapMode::Loop));
}

void TimelinePlayer::OnAnimate()
{
    if (!_playing)
        return;
    // A listener may call `Play` during the events. This copy keeps the old timeline alive until
    // they are done, and `_playing` is settled beforehand so that the new start is not
    // overwritten.
    const AssetPtr<Timeline> timeline = _timeline;
    const float before = std::exchange(Position, Position + Time::DeltaTime());
    _playing = _wrapMode != WrapMode::Stop || Position < timeline->Duration();

    Evaluate();
    RaiseEvents(*this, timeline->Keyframes, before, Position, _wrapMode == WrapMode::Loop);
}
}
