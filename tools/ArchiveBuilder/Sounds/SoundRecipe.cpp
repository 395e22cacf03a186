/*
 * Reads a sound's text line by line into a score of settings and voices, then turns the steps of
 * each voice into notes with a start time and a finished effect chain. The notes come second
 * because step length and looping may be set on any line, and the length of a loop depends on the
 * longest voice.
 */
#include "ArchiveBuilder/Sounds/SoundRecipe.h"

#include "ArchiveBuilder/Tables/Csv.h"

#include <iterator>
#include <map>
#include <regex>
#include <sstream>

namespace ArchiveBuilder
{
namespace
{
struct Voice
{
    std::string Effects;
    std::string Source;
    std::vector<std::string> Steps;
};

struct Score
{
    std::map<std::string, Voice> Voices;
    double Step = 0.1;
    // Taken from a default recipe, so the default is written in one place.
    double Peak = SoundRecipe().Peak;
    bool Loops = false;
};

void ReadLine(Score& score, const std::string& line, const std::string& source)
{
    std::istringstream words(line);
    std::string first;
    if (!(words >> first) || first.starts_with('#'))
        return;

    if (first == "loop")
    {
        score.Loops = true;
    }
    else if (first == "step")
    {
        if (!(words >> score.Step) || score.Step <= 0)
            throw ContentError("{}: A step is a number of seconds above 0", source);
    }
    else if (first == "peak")
    {
        if (!(words >> score.Peak) || score.Peak >= 0)
            throw ContentError("{}: A peak is a number of decibels below 0", source);
    }
    else if (first == "voice")
    {
        std::string name, effects;
        // The name ends at the first space and the rest of the line is the chain. An empty chain
        // fails the read, and a name already in use fails the insertion.
        if (!std::getline(words >> name >> std::ws, effects) || !score.Voices.try_emplace(name, effects, source).second)
            throw ContentError("{}: A voice needs a name of its own and its effects", source);
    }
    else if (const auto voice = score.Voices.find(first); voice != score.Voices.end())
    {
        // Lines for the same voice add up, so a long tune can be split. Bars marked with "|" are
        // dropped and take no time. The voice has to be declared on an earlier line.
        std::remove_copy(std::istream_iterator<std::string>(words), {}, std::back_inserter(voice->second.Steps), "|");
    }
    else
    {
        throw ContentError("{}: \"{}\" is neither a setting nor a voice", source, first);
    }
}

// A "." is a rest and a "-" holds the note before it. With steps of 0.1 seconds, "C4 - . E4" gives
// C4 at 0 for 0.2 seconds and E4 at 0.3 for 0.1.
void AddNotes(SoundRecipe& recipe, const Voice& voice, size_t stepCount, double stepSeconds)
{
    // The remainder repeats a voice that is shorter than the loop: 4 steps in a loop of 16 play
    // four times. It needs at least one step, which `Read` checks.
    const auto stepAt = [&](size_t index) -> const std::string& { return voice.Steps[index % voice.Steps.size()]; };
    for (size_t start = 0; start < stepCount; ++start)
    {
        if (stepAt(start) == "." || stepAt(start) == "-")
            continue;

        size_t end = start + 1;
        // A hold stops at the end of the loop and does not carry on into its start.
        while (end < stepCount && stepAt(end) == "-")
            ++end;

        static const std::regex length(R"(\$length)"), note(R"(\$note)");
        const std::string held =
            std::regex_replace(voice.Effects, length, fmt::format("{:g}", (end - start) * stepSeconds));
        // A chord such as "C4+E4" becomes one note for each pitch, with the same start and length.
        for (const std::string& pitch : Split(stepAt(start), '+'))
            recipe.Notes.push_back({start * stepSeconds, std::regex_replace(held, note, pitch), voice.Source});
    }
}
}

SoundRecipe SoundRecipe::Read(const SourceFile& file)
{
    Score score;
    int number = 0;
    for (const std::string& line : Split(ReadFile(file.Path), '\n'))
        ReadLine(score, line, fmt::format("{}:{}", file.Label, ++number));

    size_t longest = 0;
    for (const auto& [name, voice] : score.Voices)
    {
        if (voice.Steps.empty())
            throw ContentError("{}: The voice {} never plays", voice.Source, name);
        longest = std::max(longest, voice.Steps.size());
    }

    SoundRecipe recipe{.LoopLength = score.Loops ? longest * score.Step : 0, .Peak = score.Peak};
    // In a loop every voice fills the longest one's steps; otherwise each plays through its own
    // once.
    for (const auto& [name, voice] : score.Voices)
        AddNotes(recipe, voice, score.Loops ? longest : voice.Steps.size(), score.Step);
    if (recipe.Notes.empty())
        throw ContentError("{}:1: There are no notes", file.Label);
    return recipe;
}
}
