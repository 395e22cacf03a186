#pragma once

#include "ArchiveBuilder/Sounds/SoundRecipe.h"

namespace ArchiveBuilder
{
inline constexpr int SAMPLE_RATE = 44100;

/// Has sox play each note, and mixes them to the recipe's peak. In a loop, what rings on past the end is heard at the
/// start, so the join cannot click. The same recipe always gives the same samples.
[[nodiscard]] std::vector<float> RenderSound(const SoundRecipe& recipe);

/// A 16-bit mono WAV file.
[[nodiscard]] std::string EncodeWav(const std::vector<float>& samples);
}
