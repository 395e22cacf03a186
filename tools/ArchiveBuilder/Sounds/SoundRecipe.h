#pragma once

#include "ArchiveBuilder/Build.h"

#include <string>
#include <vector>

namespace ArchiveBuilder
{
/// A sound as content/sounds writes it: notes in time, each made by a chain of sox effects.
struct SoundRecipe
{
    struct Note
    {
        double Start = 0;     ///< Seconds.
        std::string Effects;  ///< Its voice's chain, with pitch and length filled in.
        std::string Source;   ///< "file:line" of the voice, for messages.
    };

    std::vector<Note> Notes;
    double LoopLength = 0;  ///< Seconds; 0 for a sound that plays once.
    double Peak = -9;       ///< The loudest sample, in decibels below full scale.

    /// Throws, with file and line, for anything that it does not understand.
    [[nodiscard]] static SoundRecipe Read(const SourceFile& file);
};
}
