#include "Engine/Audio/AudioClip.h"

#include <SDL.h>

namespace Engine
{
AudioClip::AudioClip(std::string_view wav)
{
    SDL_AudioSpec format;
    Uint8* bytes = nullptr;
    Uint32 size = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1, &format, &bytes, &size))
        throw Error("Damaged sound: {}", SDL_GetError());
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owner(bytes, SDL_FreeWAV);

    // SDL's streaming converter would lose the end of a resampled sound.
    SDL_AudioCVT converter;
    if (SDL_BuildAudioCVT(&converter, format.format, format.channels, format.freq, AUDIO_S16SYS, CHANNELS,
                          SAMPLE_RATE) < 0)
        throw Error("Cannot convert a sound: {}", SDL_GetError());

    std::vector<Uint8> buffer(bytes, bytes + size);
    buffer.resize(buffer.size() * converter.len_mult + 1);
    converter.buf = buffer.data();
    converter.len = static_cast<int>(size);
    SDL_ConvertAudio(&converter);

    const auto* samples = reinterpret_cast<const int16_t*>(buffer.data());
    _samples.assign(samples, samples + converter.len_cvt / sizeof(int16_t));
}
}
