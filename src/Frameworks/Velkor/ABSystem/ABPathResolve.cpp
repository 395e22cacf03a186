/*
 * Derives the names and locations of the archives and their manifest from the application's
 * version and folders; it only composes strings and paths, and does not check that anything exists
 * there.
 */
#include "Frameworks/Velkor/ABSystem/ABPathResolve.h"

#include "Engine/Core/Application.h"
#include "Frameworks/Velkor/_Common/Common.h"

namespace Velkor::ABSystem
{
std::string ABPathResolve::GetManifestName(bool debug)
{
    if (debug)
        return std::string(MANIFEST_JSON_NAME);
    std::string version = Application::Version();
    std::ranges::replace(version, '.', '-');
    return fmt::format(MANIFEST_NAME, version);
}

std::filesystem::path ABPathResolve::GetExtendAssetBundlePath()
{
    return Application::DataFolder() / ROOT_NAME;
}

std::filesystem::path ABPathResolve::GetManifestPath()
{
    return GetExtendAssetBundlePath() / GetManifestName(false);
}

std::string ABPathResolve::GetNetAssetBundlePath(std::string_view cdn)
{
    // The slash is added only where it is missing: "host" and "host/" both give
    // "host/StreamingAssets/AssetBundles".
    return fmt::format("{}{}StreamingAssets/{}", cdn, cdn.ends_with('/') ? "" : "/", ROOT_NAME);
}

std::filesystem::path ABPathResolve::GetBuildSavePath(bool debug)
{
    // A sibling of the package folder: "/game/Package" leads to "/game/ABBuilder".
    return Application::PackageFolder().parent_path() / (debug ? BUILD_DEBUG_NAME : BUILD_NAME);
}

std::filesystem::path ABPathResolve::GetPackInternalPath()
{
    return Application::PackageFolder() / "../Export/Android/Project/pello/pack_internal";
}
}
