#pragma once

#include "Engine/Assets/Asset.h"

#include <filesystem>
#include <map>
#include <vector>

namespace Engine
{
struct ArchiveContents;

/// An open archive. It builds each asset on first use, but its pictures as soon as it opens, so that they can be
/// decoded in the background; it finds what an asset names among the archives that are open on the same thread, then in
/// the built-in one. Letting go of the last pointer unloads it; the assets that it has handed out live on with their
/// users. A scene is a `Template`, for `SceneManager::Open`.
class Archive final : private AssetResolver
{
public:
    /// Reads the file at once. Throws when it is missing or damaged. Needs no running application.
    [[nodiscard]] static std::shared_ptr<Archive> Open(const std::filesystem::path& file);
    [[nodiscard]] static std::shared_ptr<Archive> Open(ArchiveContents contents);

    /// Makes every open archive forget the assets that nothing else refers to.
    static void ReleaseUnused();

    /// The asset at "<archive>/<asset>" among the open archives; null when there is none.
    [[nodiscard]] static AssetPtr<Asset> FindAnywhere(std::string_view path);

    ~Archive();

    [[nodiscard]] const std::string& Name() const;

    /// Every archive that must be open for this one's assets to be built.
    [[nodiscard]] const std::vector<std::string>& Dependencies() const;

    /// Null when there is no asset of that name and type. Throws when the asset is damaged.
    template <class T = Asset>
    [[nodiscard]] AssetPtr<T> Load(std::string_view name)
    {
        return std::dynamic_pointer_cast<const T>(Build(name));
    }

    /// In the order of their names.
    [[nodiscard]] std::vector<AssetPtr<Asset>> LoadAll();

private:
    explicit Archive(ArchiveContents contents);

    AssetPtr<Asset> Find(std::string_view path) override;
    AssetPtr<Asset> Build(std::string_view name);

    std::unique_ptr<const ArchiveContents> _contents;
    std::map<std::string, AssetPtr<Asset>, std::less<>> _built;  ///< Null while an asset is being built.
};
}
