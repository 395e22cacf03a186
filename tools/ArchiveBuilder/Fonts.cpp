#include "ArchiveBuilder/Steps.h"
#include "Engine/Assets/Resources.h"

namespace ArchiveBuilder
{
namespace
{
AssetRecord InstalledFont(std::string_view fileName)
{
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"})
    {
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing))
            if (entry.path().filename() == fileName)
                return {AssetKind::FONT, {.Source = std::string(fileName)}, ReadFile(entry.path())};
    }
    throw Error("The font {} is not installed; packages.txt names its package", fileName);
}
}

void AddFonts(Build& build)
{
    const std::string archive(Resources::ARCHIVE);
    AssetRecord latin = InstalledFont("Quicksand-Bold.ttf");
    latin.Description.Attributes = {{"fallback", archive + "/ChineseFont"}};
    build.Add(archive, "Font", std::move(latin));
    build.Add(archive, "ChineseFont", InstalledFont("wqy-microhei.ttc"));
}
}
