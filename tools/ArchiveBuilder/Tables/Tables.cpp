/*
 * Reads the table and text files of a build, adds the results to its archives and then checks the
 * content as a whole. The checks look sprites, sounds and labels up in build.Archives, so the
 * other assets must be there before AddTablesAndTexts is called.
 */
#include "ArchiveBuilder/Steps.h"
#include "ArchiveBuilder/Tables/TableChecks.h"

namespace ArchiveBuilder
{
namespace
{
ConfigTables ReadTables(Build& build)
{
    ConfigTables tables;
    for (const SourceFile& file : build.Files("tables", ".csv"))
        build.Attempt(file.Label, [&] {
            // If the constructor throws, the map gains no entry and no asset is added.
            const ConfigTable& table = tables.try_emplace(file.Name, file).first->second;
            build.Add("Data", file.Name, {AssetKind::TEXT, {.Source = file.Label}, table.Serialise()});
        });
    return tables;
}

TextTable ReadTexts(Build& build)
{
    TextTable texts;
    const std::vector<SourceFile> files = build.Files("texts", ".csv");
    // Leaves before any font is loaded and without adding Common_text.
    if (files.empty())
        return texts;

    const AssetPtr<Font> font = InstalledFonts();
    for (const SourceFile& file : files)
        build.Attempt(file.Label, [&] { texts.Add(file, *font); });
    build.Add("Text", "Common_text", {AssetKind::TEXT, {.Source = "texts"}, texts.Serialise()});
    return texts;
}

/// A LocalizationText gives its text no arguments.
void CheckLabels(Build& build, const Element& element, const TextTable& texts)
{
    const std::string* key = element.Tag == "LocalizationText" ? element.Attribute("key") : nullptr;
    if (key && !key->empty())
        build.Attempt(element.Source, [&] { texts.Require(element.Source, *key, 0); });

    for (const Element& child : element.Children)
        CheckLabels(build, child, texts);
}
}

void AddTablesAndTexts(Build& build)
{
    // Both readers run before the test below, since ReadTexts may add the "Text" archive that it
    // looks for.
    const ConfigTables tables = ReadTables(build);
    const TextTable texts = ReadTexts(build);

    // A file that failed above would be reported again by everything that names it.
    // Content without texts only borrows the game's templates, so it answers for no label.
    if (!build.Mistakes.empty() || !build.Archives.contains("Text"))
        return;

    // Each check stops at its first mistake, so each has an attempt of its own.
    build.Attempt("tables", [&] { CheckReferences(tables); });
    build.Attempt("tables", [&] { CheckTexts(tables, texts); });
    build.Attempt("tables", [&] { CheckPicturesAndSounds(tables, build.Archives); });
    for (const auto& [name, archive] : build.Archives)
        for (const auto& [assetName, record] : archive.Assets)
            CheckLabels(build, record.Description, texts);
}
}
