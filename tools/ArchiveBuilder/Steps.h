#pragma once

#include "ArchiveBuilder/Build.h"
#include "Engine/Text/Font.h"

namespace ArchiveBuilder
{
/// Runs every step. Returns the mistakes in the content; the package is written only when there are none.
[[nodiscard]] std::set<std::string> BuildPackage(Options options);

// Each of these adds assets. They run side by side.

void AddFonts(Build& build);
void AddArt(Build& build);
void AddAnimations(Build& build);
void AddTemplates(Build& build);
void AddSounds(Build& build);

/// Follows the steps above, because it also checks the texts that templates name.
void AddTablesAndTexts(Build& build);

/// The Latin font, with the Chinese one as its fallback.
[[nodiscard]] AssetPtr<Font> InstalledFonts();

/// Builds every asset as the game would, and lists for each archive all the others that it leads to.
void LinkArchives(Build& build);

/// Brings the package folder up to date: the archives, the manifest, and nothing left from earlier builds.
void WritePackage(const Build& build);
}
