/*
 * Hands clips to the mixer and keeps the number of its music's voice, so as to stop it later.
 * Whether the music plays is worked out from the clock and not asked of the mixer, so the answer
 * is the same without an audio device.
 */
#include "Engine/Audio/AudioSource.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Fields.h"

#include <limits>

namespace Engine
{
void AudioSource::Play()
{
    // Comes before the checks, so the old music stops even when nothing new can start.
    Pause();
    if (!Clip || !IsRunning())
        return;
    _voice = Mixer::Play(Clip, Volume, true, Loop);
    _endsAt = Loop ? std::numeric_limits<float>::infinity() : Time::RealElapsed() + Clip->Seconds();
}

void AudioSource::Pause()
{
    if (_voice != 0)
        Mixer::Stop(std::exchange(_voice, 0));
    _endsAt = 0;
}

bool AudioSource::IsPlaying() const
{
    return Time::RealElapsed() < _endsAt;
}

void AudioSource::PlayOneShot(const AssetPtr<AudioClip>& clip)
{
    if (clip && IsRunning())
        Mixer::Play(clip, Volume, false, false);
}

void AudioSource::Describe(Fields& fields)
{
    Component::Describe(fields);
    fields("clip", Clip)("loop", Loop)("volume", Volume);
}
}
