/*
 * Looks up two installed fonts by file name and offers them either as Font objects or as assets of
 * the built-in archive. In both forms the Chinese font is the fallback of the Latin one:
 * InstalledFonts passes a pointer, while AddFonts writes the other asset's path.
 */
#include "ArchiveBuilder/Steps.h"
#include "Engine/Assets/Resources.h"

namespace ArchiveBuilder
{
namespace
{
constexpr std::string_view LATIN_FONT = "Quicksand-Bold.ttf";
constexpr std::string_view CHINESE_FONT = "wqy-microhei.ttc";

AssetRecord InstalledFont(std::string_view fileName)
{
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"})
    {
        // Given an error code, the iterator for an absent folder is simply empty instead of
        // throwing, so the next folder gets its turn.
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing))
            if (entry.path().filename() == fileName)
                return {AssetKind::FONT, {.Source = std::string(fileName)}, ReadFile(entry.path())};
    }
    throw Error("The font {} is not installed; packages.txt names its package", fileName);
}
}

AssetPtr<Font> InstalledFonts()
{
    const auto chinese = std::make_shared<Font>(InstalledFont(CHINESE_FONT).Bytes);
    return std::make_shared<Font>(InstalledFont(LATIN_FONT).Bytes, chinese);
}

void AddFonts(Build& build)
{
    const std::string archive(Resources::ARCHIVE);
    AssetRecord latin = InstalledFont(LATIN_FONT);
    // This path must match the archive and name under which the Chinese font is added below.
    latin.Description.Attributes = {{"fallback", archive + "/ChineseFont"}};
    build.Add(archive, "Font", std::move(latin));
    build.Add(archive, "ChineseFont", InstalledFont(CHINESE_FONT));
}
}
