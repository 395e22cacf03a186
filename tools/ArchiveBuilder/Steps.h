#pragma once

#include "ArchiveBuilder/Build.h"

namespace ArchiveBuilder
{
/// Runs every step. Returns the mistakes in the content; the package is written only when there are none.
[[nodiscard]] std::set<std::string> BuildPackage(Options options);

// Each of these adds assets. They run side by side.

void AddFonts(Build& build);
void AddArt(Build& build);
void AddAnimations(Build& build);
void AddTemplates(Build& build);

/// Builds every asset as the game would, and lists for each archive all the others that it leads to.
void LinkArchives(Build& build);

/// Brings the package folder up to date: the archives, the manifest, and nothing left from earlier builds.
void WritePackage(const Build& build);
}
