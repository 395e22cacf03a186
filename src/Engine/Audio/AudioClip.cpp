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

    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, CHANNELS, SAMPLE_RATE),
        SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), bytes, static_cast<int>(size)) != 0 ||
        SDL_AudioStreamFlush(converter.get()) != 0)
        throw Error("Cannot convert a sound: {}", SDL_GetError());

    const int converted = SDL_AudioStreamAvailable(converter.get());
    _samples.resize(converted / sizeof(int16_t));
    SDL_AudioStreamGet(converter.get(), _samples.data(), converted);
}
}
