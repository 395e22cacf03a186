#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Velkor::ABSystem
{
/// Where the archives and their manifest are.
class ABPathResolve
{
public:
    static constexpr std::string_view BUILD_NAME = "ABBuilder";
    static constexpr std::string_view BUILD_DEBUG_NAME = "ABBuilderDebug";
    static constexpr std::string_view ROOT_NAME = "AssetBundles";
    static constexpr std::string_view MANIFEST_NAME = "manifest-{0}.byte";
    static constexpr std::string_view MANIFEST_JSON_NAME = "manifest.json";

    /// Version 1.4.12 has "manifest-1-4-12.byte".
    [[nodiscard]] static std::string GetManifestName(bool debug);

    /// The writable archive folder.
    [[nodiscard]] static std::filesystem::path GetExtendAssetBundlePath();
    [[nodiscard]] static std::filesystem::path GetManifestPath();
    [[nodiscard]] static std::string GetNetAssetBundlePath(std::string_view cdn);

    /// Folders of the builder's side, reckoned from the package folder.
    [[nodiscard]] static std::filesystem::path GetBuildSavePath(bool debug);
    [[nodiscard]] static std::filesystem::path GetPackInternalPath();
};
}
