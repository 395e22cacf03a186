#pragma once

#include "ArchiveBuilder/Tables/ConfigTable.h"
#include "ArchiveBuilder/Tables/TextTable.h"

namespace ArchiveBuilder
{
/// Throws for a row that names a row which does not exist, or whose parallel lists differ in length.
void CheckReferences(const ConfigTables& tables);

/// Throws for a row that the game would show with a text which does not exist, or which needs more arguments than the
/// game gives it.
void CheckTexts(const ConfigTables& tables, const TextTable& texts);

/// Throws for a row that the game would show with a sprite, or play with a sound, which the archives do not hold.
void CheckPicturesAndSounds(const ConfigTables& tables,
                            const std::map<std::string, ArchiveContents, std::less<>>& archives);
}
