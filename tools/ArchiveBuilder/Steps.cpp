/*
 * Runs the build in order: palettes, the asset steps side by side, tables and texts, then linking
 * and writing. Mistakes gather in the build, and any of them stops the last two stages.
 */
#include "ArchiveBuilder/Steps.h"

#include "ArchiveBuilder/Parallel.h"

namespace ArchiveBuilder
{
std::set<std::string> BuildPackage(Options options)
{
    Build build(std::move(options));
    // Both palettes are read before the parallel steps start, so `Colours` is complete by then.
    // Either file may be absent.
    for (const std::filesystem::path& folder : {build.Given.BaseFolder, build.Given.ContentFolder})
    {
        const SourceFile file{folder / "palette.xml", folder.filename() / "palette.xml"};
        if (!folder.empty() && exists(file.Path))
            build.Attempt(file.Label, [&] { build.Colours.Add(file.ReadXml()); });
    }

    const std::array steps{AddArt, AddTemplates, AddAnimations, AddFonts, AddSounds};
    ParallelFor(steps.size(), [&](size_t i) { build.Attempt(build.Given.ContentFolder, [&] { steps[i](build); }); });
    build.Attempt(build.Given.ContentFolder, [&] { AddTablesAndTexts(build); });

    // An asset that failed above would be reported again by everything that names it.
    if (build.Mistakes.empty())
        LinkArchives(build);
    if (build.Mistakes.empty())
        WritePackage(build);
    return build.Mistakes;
}
}
