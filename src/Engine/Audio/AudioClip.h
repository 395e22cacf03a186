#pragma once

#include "Engine/Assets/Asset.h"

#include <cstdint>
#include <vector>

namespace Engine
{
/// A sound, decoded into the mixer's format.
class AudioClip final : public Asset
{
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// Decodes the bytes of a WAV file. Throws when they are damaged. Needs no audio device.
    explicit AudioClip(std::string_view wav);

    /// Left and right in turn.
    [[nodiscard]] const std::vector<int16_t>& Samples() const { return _samples; }
    [[nodiscard]] float Seconds() const { return static_cast<float>(_samples.size()) / (SAMPLE_RATE * CHANNELS); }

private:
    std::vector<int16_t> _samples;
};
}
