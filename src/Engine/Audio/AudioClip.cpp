/*
 * Decodes a WAV file into 16-bit stereo at the mixer's rate. SDL loads the file, its sample rate
 * is checked, and the whole sound is converted in one buffer before the result is copied out.
 */
#include "Engine/Audio/AudioClip.h"

#include <SDL.h>

namespace Engine
{
namespace
{
/// Resampling from a rate that is far lower would take all the memory there is.
constexpr int MIN_SAMPLE_RATE = 8000;
constexpr int MAX_SAMPLE_RATE = 192000;
}

AudioClip::AudioClip(std::string_view wav)
{
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    // The 1 makes SDL close the stream itself, whether or not the load succeeds.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format, &bytes, &size))
        throw Error("Damaged sound: {}", SDL_GetError());
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, SDL_FreeWAV);
    if (format.freq < MIN_SAMPLE_RATE || format.freq > MAX_SAMPLE_RATE)
        throw Error("Damaged sound: {} samples a second", format.freq);

    // SDL's streaming converter would lose the end of a resampled sound.
    SDL_AudioCVT converter;
    // A result of 0 means that the format already fits, and 1 that there is work to do; only a
    // negative one is an error.
    if (SDL_BuildAudioCVT(&converter, format.format, format.channels, format.freq, AUDIO_S16SYS, CHANNELS,
                          SAMPLE_RATE) < 0)
        throw Error("Cannot convert a sound: {}", SDL_GetError());

    std::vector<Uint8> buffer(bytes, bytes + size);
    // The conversion happens in place and needs `len_mult` times the room: at 4, 1,000 bytes get
    // 4,001. The extra byte keeps the pointer from being null for an empty sound.
    buffer.resize(buffer.size() * converter.len_mult + 1);
    converter.buf = buffer.data();
    converter.len = static_cast<int>(size);
    if (SDL_ConvertAudio(&converter) != 0)
        throw Error("Cannot convert a sound: {}", SDL_GetError());

    const auto* samples = reinterpret_cast<const int16_t*>(buffer.data());
    // `len_cvt` counts bytes, so 8 of them make four samples, or two stereo pairs.
    _samples.assign(samples, samples + converter.len_cvt / sizeof(int16_t));
}
}
