/*
 * Adds each .sound file as a WAV asset, handing `Results` the file's text together with the
 * function that reads, renders and encodes it.
 */
#include "ArchiveBuilder/Sounds/SoundRenderer.h"
#include "ArchiveBuilder/Steps.h"

namespace ArchiveBuilder
{
void AddSounds(Build& build)
{
    build.ForEach(build.Files("sounds", ".sound"), [&](const SourceFile& file) {
        const auto render = [&] { return EncodeWav(RenderSound(SoundRecipe::Read(file))); };
        build.Add(
            "Sounds", file.Name,
            {AssetKind::SOUND, {.Source = file.Label}, build.Results.Get("sound-1", ReadFile(file.Path), render)});
    });
}
}
