#pragma once

#include "Engine/Assets/Asset.h"
#include "Frameworks/Velkor/Behaviour/Manager.h"

#include <map>

namespace Engine
{
class Scene;
}

namespace Velkor::ABSystem
{
class ABGroup;
class ABIndex;
class ABItem;

/// The one owner of the asset archives. No callback ever runs inside the request for a load: an archive completes in a
/// later `Update`, oldest request first, and an asset or a scene in a frame after that. An unknown archive name throws.
class ABManager final : public Manager<ABManager>
{
public:
    using FinishCallback = std::function<void(bool success)>;
    using CopyCallback = std::function<void(const std::string& fileName, float fraction)>;

    explicit ABManager(SceneObject& sceneObject);
    ~ABManager() override;

    using Manager::Init;

    /// Copies the manifest, and every archive that is missing or not of the manifest's size, from the package to the
    /// writable folder. When that fails, the application is told to end with the reason, and then `finish` gets false.
    void Init(FinishCallback finish, CopyCallback progress);

    /// Takes the manifest, and later every archive, from a remote store instead.
    void Init(const std::string& cdn, FinishCallback finish);

    [[nodiscard]] bool Contains(std::string_view name) const;

    /// Loads the archive and those that the manifest lists for it.
    void LoadABAsync(const std::string& name, std::function<void(ABItem&)> callback = {},
                     std::function<void(float)> progress = {});

    /// The callback gets null when the archive has no `T` of that name. When the archive cannot be opened, an error
    /// is logged and there is no callback; the same holds for the two loads below.
    template <class T>
    void LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                        std::function<void(AssetPtr<T>)> callback)
    {
        LoadAnyAssetAsync(assetBundleName, assetName, [callback = std::move(callback)](const AssetPtr<Asset>& asset) {
            if (callback)
                callback(std::dynamic_pointer_cast<const T>(asset));
        });
    }

    void LoadAllAssetsAsync(const std::string& assetBundleName,
                            std::function<void(const std::vector<AssetPtr<Asset>>&)> callback);

    /// With `focus` the scene is the active one by the time of the callback.
    void LoadSceneAsync(const std::string& assetBundleName, const std::string& assetName,
                        std::function<void(Scene&)> callback, bool additive, bool focus);

    void UnloadUnusedAssets(Action callback = {});

    /// Undoes one request for the archive. One that nothing needs any more is unloaded by a later `Update`.
    void UnloadAB(const std::string& name);

    void Update() override;
    void Dispose() override;

private:
    /// A pending load, and all who wait for it.
    struct Request
    {
        std::string Name;
        std::shared_ptr<ABGroup> Group;
        Signal<float> Progress;
        std::vector<std::function<void(ABItem&)>> Finish;
    };

    void LoadAnyAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                           std::function<void(const AssetPtr<Asset>&)> callback);

    /// Empty when the working copy is indexed; otherwise why not, naming the file.
    [[nodiscard]] std::string InitManifest();
    /// Empty when indexed; otherwise why not.
    [[nodiscard]] std::string IndexManifest(const std::function<std::string()>& read);
    [[nodiscard]] std::string RemoteAddress(std::string_view fileName) const;

    Request& StartRequest(const std::string& name);
    std::shared_ptr<ABItem> LoadABItem(const std::string& name);
    void UnloadABItem(const std::string& name);
    void Complete(const std::shared_ptr<Request>& request);

    std::string _cdn;  ///< The remote archive folder; empty when archives are local files.
    std::unique_ptr<ABIndex> _index;
    std::map<std::string, std::shared_ptr<ABItem>> _cacheItems;
    std::vector<std::shared_ptr<Request>> _requests;  ///< Oldest first.
};
}
