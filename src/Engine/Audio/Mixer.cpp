/*
 * Plays clips on the channels of SDL_mixer and gives each start a number of its own. A channel
 * takes a new number when it is reused, so an old number cannot stop the sound that came after it.
 * Without a device there are no channels: `Play` then finds none and gives 0, and the other calls
 * do nothing.
 */
#include "Engine/Audio/Mixer.h"

#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <span>

namespace Engine
{
namespace
{
constexpr int CHANNEL_COUNT = 32;
// Channels 0 and 1 are kept for music, which leaves 30 for one-shots. Music may use those as well
// when its own are taken.
constexpr int MUSIC_CHANNELS = 2;
// At 44,100 frames a second this is about 23 milliseconds of sound.
constexpr int BUFFER_FRAMES = 1024;

void IgnoreMessage(const char*, int, const char*, int, const char*, ...) {}

/// Without a sound card ALSA fills stderr with its search for one. SDL reports the outcome.
void HushAlsa()
{
    static void* const alsa = SDL_LoadObject("libasound.so.2");
    if (void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr)
        reinterpret_cast<int (*)(decltype(&IgnoreMessage))>(setHandler)(IgnoreMessage);
}
}

/// The device reads the clip's samples in place, so a channel keeps its clip until it is used again.
struct Mixer::Channel
{
    AssetPtr<AudioClip> Clip;
    Mix_Chunk Chunk{};
    int Voice = 0;
};

Mixer::Mixer()
{
    if (!Application::GetHost().UseAudioDevice)
        return;

    HushAlsa();
    if (Mix_OpenAudioDevice(AudioClip::SAMPLE_RATE, AUDIO_S16SYS, AudioClip::CHANNELS, BUFFER_FRAMES, nullptr, 0) != 0)
    {
        Log::Warning("There is no audio device, so the game is silent: {}", Mix_GetError());
        return;
    }
    // Not resized after this, so the chunks stay where they are while SDL_mixer holds their
    // addresses.
    _channels.resize(Mix_AllocateChannels(CHANNEL_COUNT));
}

Mixer::~Mixer()
{
    if (_channels.empty())
        return;
    // Must come before the channels are destroyed, as the device may still be reading their clips'
    // samples.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int Mixer::Play(const AssetPtr<AudioClip>& clip, float volume, bool isMusic, bool loop)
{
    Mixer& mixer = Running();
    const std::span samples(clip->Samples());
    for (int i = isMusic ? 0 : MUSIC_CHANNELS; i < std::ssize(mixer._channels) && !samples.empty(); ++i)
    {
        if (Mix_Playing(i))
            continue;

        Channel& channel = mixer._channels[i];
        // Lets go of the channel's previous clip, which is possible only because the channel has
        // been found idle.
        channel.Clip = clip;
        channel.Chunk.abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples.data()));
        channel.Chunk.alen = static_cast<Uint32>(samples.size_bytes());
        // A volume of 0.5 becomes 64 of SDL_mixer's 128.
        channel.Chunk.volume = static_cast<Uint8>(Clamp01(volume) * MIX_MAX_VOLUME);
        Mix_PlayChannel(i, &channel.Chunk, loop ? -1 : 0);
        // Counting up before use makes the first voice 1 and leaves 0 to mean none.
        return channel.Voice = ++mixer._lastVoice;
    }
    return 0;
}

void Mixer::Stop(int voice)
{
    const auto& channels = Running()._channels;
    // A voice that has ended is still found until its channel is reused, but halting an idle
    // channel changes nothing.
    const auto found = std::ranges::find(channels, voice, &Channel::Voice);
    if (found != channels.end())
        Mix_HaltChannel(static_cast<int>(found - channels.begin()));
}

void Mixer::Suspend(bool suspended)
{
    // Channel -1 stands for all of them.
    if (!_channels.empty())
        (suspended ? Mix_Pause : Mix_Resume)(-1);
}
}
