/*
 * Builds scene templates from XML written inside a test, by the archive builder's own steps of
 * parsing, expanding and resolving.
 */
#include "Support/Templates.h"

#include "ArchiveBuilder/Markup/Expansion.h"
#include "ArchiveBuilder/Markup/XmlFile.h"
#include "Engine/Assets/Archive.h"

namespace Testing
{
using namespace Engine;

AssetPtr<Template> MakeTemplate(std::string_view xml)
{
    // Lives just for this call, so the template may use it during its construction but must not
    // keep it.
    struct : AssetResolver
    {
        AssetPtr<Asset> Find(std::string_view path) override { return Archive::FindAnywhere(path); }
    } openArchives;

    Element written = ArchiveBuilder::XmlFile(xml, "test").ToElement();
    ArchiveBuilder::Kit kit;
    // The kit has to be filled before Expand is given it.
    kit.TakeFrom(written);
    return std::make_shared<Template>(ArchiveBuilder::Expand(written, kit).at(0), openArchives);
}

std::filesystem::path TestPackageFolder()
{
    return ProgramFolder() / "test-package";
}
}
