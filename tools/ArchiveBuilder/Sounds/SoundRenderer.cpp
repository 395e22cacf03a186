/*
 * Turns a recipe into samples and samples into the bytes of a WAV file. Each different effect
 * chain is played by sox once, and its samples are added into the mix wherever a note uses it. The
 * gain is worked out after all notes are in, because notes that overlap add up. Encoding relies on
 * samples between -1 and 1.
 */
#include "ArchiveBuilder/Sounds/SoundRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <regex>

namespace ArchiveBuilder
{
namespace
{
constexpr double LONGEST_NOTE_SECONDS = 10;

size_t SampleAt(double seconds)
{
    return std::lround(seconds * SAMPLE_RATE);
}

std::vector<float> Synthesise(const SoundRecipe::Note& note)
{
    // The chain goes through a shell, so it may hold nothing that a shell would act on.
    static const std::regex plainWords(R"(synth [\w#%./:+\- ]+)");
    if (!std::regex_match(note.Effects, plainWords))
        throw ContentError("{}: \"{}\" is not a chain that starts with synth", note.Source, note.Effects);

    // -R seeds the noise.
    const std::string command = fmt::format("sox -R -r {} -c 1 -n -t f32 - {}", SAMPLE_RATE, note.Effects);
    FILE* sox = popen(command.c_str(), "re");
    if (!sox)
        throw Error("Cannot start sox");

    // A synth without a length would never end.
    std::vector<float> samples(SampleAt(LONGEST_NOTE_SECONDS));
    const size_t count = std::fread(samples.data(), sizeof(float), samples.size(), sox);
    // `pclose` stands first so that the process is waited for in every case. A full buffer, 441000
    // samples, counts as a note without an end and is refused.
    if (pclose(sox) != 0 || count == 0 || count == samples.size())
        throw ContentError("{}: sox cannot make a note of \"{}\"", note.Source, note.Effects);
    return {samples.begin(), samples.begin() + count};
}

// Writes the lowest byte first, as WAV wants, whatever the machine's own order: 44100, or 0xAC44,
// becomes 44 AC.
template <class Integer>
void Append(std::string& bytes, Integer value)
{
    for (size_t i = 0; i < sizeof value; ++i)
        bytes += static_cast<char>(value >> 8 * i);
}
}

std::vector<float> RenderSound(const SoundRecipe& recipe)
{
    std::map<std::string, std::vector<float>> played;
    // A loop has its full length from the start; any other sound begins empty and grows with its
    // notes.
    std::vector<float> mix(SampleAt(recipe.LoopLength));
    for (const SoundRecipe::Note& note : recipe.Notes)
    {
        std::vector<float>& samples = played[note.Effects];
        // Empty means not played yet, since `Synthesise` throws rather than return nothing.
        if (samples.empty())
            samples = Synthesise(note);

        const size_t start = SampleAt(note.Start);
        if (recipe.LoopLength == 0)
            mix.resize(std::max(mix.size(), start + samples.size()));
        // In a loop of 44100 samples, a note that starts at 44000 has its sample 100 added at
        // index 0. Outside a loop the mix was just made long enough, so nothing wraps.
        for (size_t i = 0; i < samples.size(); ++i)
            mix[(start + i) % mix.size()] += samples[i];
    }

    const auto [lowest, highest] = std::ranges::minmax(mix);
    // A flat mix is refused here, which also keeps the divisor below above zero.
    if (lowest == highest)
        throw ContentError("{}: The sound is silent", recipe.Notes.front().Source);
    // A peak of -20 decibels is 0.1 of full scale. If the mix runs from -0.5 to 0.25, the gain is
    // 0.1 / 0.5 = 0.2.
    const auto gain = static_cast<float>(std::pow(10, recipe.Peak / 20)) / std::max(-lowest, highest);
    for (float& sample : mix)
        sample *= gain;
    return mix;
}

std::string EncodeWav(const std::vector<float>& samples)
{
    constexpr int SAMPLE_SIZE = sizeof(int16_t);
    const auto dataSize = static_cast<uint32_t>(samples.size() * SAMPLE_SIZE);

    std::string wav = "RIFF";
    // The 36 bytes are what follows this field before the samples: 4 for "WAVE", 24 for the format
    // chunk and 8 for the data chunk's head.
    Append<uint32_t>(wav, 36 + dataSize);
    wav += "WAVEfmt ";
    Append<uint32_t>(wav, 16);  // The size of this chunk.
    Append<uint16_t>(wav, 1);   // Uncompressed.
    Append<uint16_t>(wav, 1);   // Mono.
    Append<uint32_t>(wav, SAMPLE_RATE);
    Append<uint32_t>(wav, SAMPLE_RATE * SAMPLE_SIZE);
    Append<uint16_t>(wav, SAMPLE_SIZE);
    Append<uint16_t>(wav, SAMPLE_SIZE * 8);
    wav += "data";
    Append<uint32_t>(wav, dataSize);
    // Peaks read from a file lie below 0 decibels, so the product fits 16 bits.
    for (const float sample : samples)
        Append(wav, static_cast<int16_t>(std::lround(sample * INT16_MAX)));
    return wav;
}
}
