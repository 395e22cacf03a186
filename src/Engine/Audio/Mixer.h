#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Subsystem.h"

namespace Engine
{
/// The audio device. Without one, every call is silent.
class Mixer final : public Subsystem<Mixer>
{
public:
    Mixer();
    ~Mixer();

    /// Starts a voice and gives its number, or 0 when none is free. Music has voices that one-shots never take.
    static int Play(const AssetPtr<AudioClip>& clip, float volume, bool isMusic, bool loop);

    /// Does nothing once the voice has ended.
    static void Stop(int voice);

    /// Holds every voice while the application is in the background.
    void Suspend(bool suspended);

private:
    struct Channel;

    std::vector<Channel> _channels;
    int _lastVoice = 0;
};
}
